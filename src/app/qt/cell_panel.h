// One cell of the board: a raised panel that reports left clicks and opens the popup menu.
#pragma once

#include <QFrame>

class QMenu;

namespace vaxtorin {

class CellPanel : public QFrame {
  Q_OBJECT

 public:
  CellPanel(int cell, QMenu* popupMenu, QWidget* parent);
  int cell() const { return cell_; }
  void SetColour(const QColor& colour);

 signals:
  void clicked(int cell);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int cell_;
  QMenu* popupMenu_;
  bool pressed_ = false;
};

}  // namespace vaxtorin
