#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# vaxtorin-password at its prompt on a pseudo-terminal, sent each signal a program can catch: the
# terminal has its echo back once the tool has ended, and while a stop signal holds it stopped (the
# echo goes off again when it goes on). Prints one line for each signal that left the echo off.
# Usage: password_prompt_signals.py COMMAND...
import fcntl
import os
import pty
import signal
import subprocess
import sys
import termios
import time

CEILING = 30  # seconds, against a hang only


def echo_on(fd):
    return bool(termios.tcgetattr(fd)[3] & termios.ECHO)


def wait_until(check):
    end = time.monotonic() + CEILING
    while not check():
        if time.monotonic() > end:
            return False
        time.sleep(0.01)
    return True


def shell(command):
    """Runs the command as a job-control shell runs a job: in a process group of its own, in the
    foreground of this session's terminal, waited for through its stops, so that a stop signal
    stops it (a group without such a parent would not stop)."""
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    ready, go = os.pipe()
    job = os.fork()
    if job == 0:
        os.close(go)
        os.setpgid(0, 0)
        os.read(ready, 1)  # in the foreground from here on
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        os.execvp(command[0], command)
    os.close(ready)
    os.setpgid(job, job)
    os.tcsetpgrp(0, job)
    os.write(go, b"g")
    os.close(go)
    while True:
        _, status = os.waitpid(job, os.WUNTRACED | os.WCONTINUED)
        if os.WIFEXITED(status) or os.WIFSIGNALED(status):
            sys.exit(0)


def start(command):
    controller, terminal = pty.openpty()
    # A session of its own on the pseudo-terminal, with the tool as its foreground job.
    leader = subprocess.Popen([sys.executable, __file__, "--shell", *command], stdin=terminal, stdout=terminal,
                              stderr=terminal, start_new_session=True)
    children = f"/proc/{leader.pid}/task/{leader.pid}/children"
    wait_until(lambda: open(children).read().strip() != "")
    return leader, int(open(children).read().split()[0]), controller, terminal


def stopped(pid):
    with open(f"/proc/{pid}/stat") as stat:
        return stat.read().rsplit(")", 1)[1].split()[0] == "T"


def main():
    if sys.argv[1] == "--shell":
        shell(sys.argv[2:])
    command = sys.argv[1:]
    skipped = {signal.SIGKILL, signal.SIGSTOP, signal.SIGCHLD, signal.SIGCONT, signal.SIGURG, signal.SIGWINCH}
    stops = {signal.SIGTSTP, signal.SIGTTIN, signal.SIGTTOU}
    catchable = [s for s in range(1, signal.SIGRTMAX + 1)
                 if s not in skipped and not (signal.SIGSYS < s < signal.SIGRTMIN)]
    faults = []
    for number in catchable:
        leader, pid, controller, terminal = start(command)
        name = signal.Signals(number).name if number in signal.valid_signals() and number < signal.SIGRTMIN \
            else f"SIGRTMIN+{number - signal.SIGRTMIN}"
        try:
            if not wait_until(lambda: not echo_on(terminal)):
                faults.append(f"{name}: the echo never went off")
                continue
            os.kill(pid, number)
            if number in stops:
                if not wait_until(lambda: stopped(pid)):
                    faults.append(f"{name}: the tool did not stop")
                elif not echo_on(terminal):
                    faults.append(f"{name}: the echo is off while the tool is stopped")
                os.kill(pid, signal.SIGCONT)
                if not wait_until(lambda: not echo_on(terminal)):
                    faults.append(f"{name}: the echo did not go off again when the tool went on")
                os.kill(pid, signal.SIGTERM)
            try:
                leader.wait(CEILING)
            except subprocess.TimeoutExpired:
                faults.append(f"{name}: the tool did not end")
            if not echo_on(terminal):
                faults.append(f"{name}: the echo stayed off")
        finally:
            if leader.poll() is None:
                os.killpg(pid, signal.SIGKILL)
                leader.kill()
                leader.wait()
            os.close(controller)
            os.close(terminal)
    for fault in faults:
        print(fault)
    print(f"{len(catchable)} signals, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
