// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// One cell of the board: a raised panel that reports left clicks, opens the popup menu, draws the
// keyboard's cursor, and tells screen readers its place and state: a toggle named by its place,
// checked while lit, focused while the keyboard's cursor stands on it, and not showing while the
// start panel covers the board.
#pragma once

#include <functional>

#include <QColor>
#include <QFrame>

class QMenu;

namespace vaxtorin {

class CellPanel : public QFrame {
  Q_OBJECT

 public:
  CellPanel(int cell, std::function<QMenu*()> popupMenu, QWidget* parent);
  int cell() const { return cell_; }
  // The colour the cell is drawn in (behind its raised frame).
  void SetColour(const QColor& colour);
  const QColor& colour() const { return colour_; }
  // Whether the keyboard's cursor stands on this cell.
  void SetCursor(bool shown);
  // Whether a screen reader follows this cell as the focus: its changes are then told by Reannounce.
  bool FocusFollowed() const;
  bool cursorShown() const { return cursor_; }
  // Tells screen readers that the keyboard's cursor, and with it the focus they follow, is here.
  void ReportFocus();
  // Tells them so again after a press, so that they say the cell whole, with the count and its state:
  // a screen reader says nothing of a focus that stays where it is, so the cell comes back as a new
  // accessible object.
  void Reannounce();
  // Whether the start panel covers the board.
  void SetCovered(bool covered);
  bool covered() const { return covered_; }
  // The cell's state, which a screen reader reads (its colour may still show a press's glow).
  void SetLit(bool lit);
  bool lit() const { return lit_; }
  // The move count, as the status bar shows it: a screen reader reads it in the cell's name, and
  // hears it change on the cell under the cursor after each press.
  void SetMoveText(const QString& text);
  const QString& moveText() const { return moveText_; }
  // What a click does: for a screen reader's press action.
  void Click() { emit clicked(cell_); }

  // Makes screen readers see every CellPanel as a cell (once per program; each cell's accessible
  // object is made when a screen reader first asks for it).
  static void InstallAccessibility();

 signals:
  void clicked(int cell);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  int cell_;
  std::function<QMenu*()> popupMenu_;
  bool pressed_ = false;
  bool cursor_ = false;
  bool lit_ = false;
  bool covered_ = true;
  QString moveText_;
  QColor colour_ = Qt::white;
};

}  // namespace vaxtorin
