// Placeholder until the transform exists.
int main() { return 0; }
