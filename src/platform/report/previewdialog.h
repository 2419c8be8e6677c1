#pragma once
// The screen preview of a prepared report: page by page, with zoom and
// printing.
#include "platform/report/page.h"

#include <QDialog>

class QLabel;
class QComboBox;
class QScrollArea;

namespace lavrix::report {

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(Document doc, QWidget* parent = nullptr);

    int currentPage() const { return m_page; }
    void showPage(int index);
    const Document& document() const { return m_doc; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    void print();

    Document m_doc;
    int m_page = 0;
    QLabel* m_image = nullptr;
    QLabel* m_position = nullptr;
    QComboBox* m_zoom = nullptr;
    QScrollArea* m_scroll = nullptr;
};

} // namespace lavrix::report
