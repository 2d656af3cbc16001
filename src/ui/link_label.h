// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A link: an underlined label that the mouse clicks, that Tab reaches and Enter or Space opens, and
// that screen readers see as a link with a press action.
#pragma once

#include <QLabel>

namespace vaxtorin {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent);
  // What a click does: for a screen reader's press action.
  void Activate() { emit activated(); }

  // Makes screen readers see every LinkLabel as a link (once per program).
  static void InstallAccessibility();

 signals:
  void activated();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace vaxtorin
