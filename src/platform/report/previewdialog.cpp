/*
 * Shows a document one page at a time as an image in a scroll area, with buttons to move, a zoom
 * list and printing. Moving and zooming both end in render(), which draws page m_page at the
 * chosen resolution and refreshes the position label. showPage() keeps the index in range. The
 * constructor calls it last, because render() needs the label, the zoom list, the scroll area and
 * the image label to exist.
 */
#include "platform/report/previewdialog.h"

#include "platform/report/render.h"
#include "platform/ui/handlerguard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lavrix::report {

PreviewDialog::PreviewDialog(Document doc, QWidget* parent) : QDialog(parent), m_doc(std::move(doc))
{
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(m_doc.title.isEmpty() ? QStringLiteral("Visualizar Impressão") : m_doc.title);
    resize(900, 700);

    auto* bar = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        ui::conecta(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("btnPrimeira", QStringLiteral("|<"), [this] { showPage(0); })->setToolTip(QStringLiteral("Primeira página"));
    button("btnAnterior", QStringLiteral("<"), [this] { showPage(m_page - 1); })->setToolTip(QStringLiteral("Página anterior"));
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPagina"));
    bar->addWidget(m_position);
    button("btnProxima", QStringLiteral(">"), [this] { showPage(m_page + 1); })->setToolTip(QStringLiteral("Próxima página"));
    button("btnUltima", QStringLiteral(">|"), [this] { showPage(int(m_doc.pages.size()) - 1); })
        ->setToolTip(QStringLiteral("Última página"));
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("cbZoom"));
    for (int z : {50, 75, 100, 125, 150, 200}) m_zoom->addItem(QStringLiteral("%1%").arg(z), z);
    // The data value 0 marks the fit-to-width choice; render() and resizeEvent() test for it.
    m_zoom->addItem(QStringLiteral("Largura da página"), 0);
    m_zoom->setCurrentIndex(m_doc.previewPageWidth ? m_zoom->count() - 1 : 2);
    if (m_doc.previewPageWidth) setWindowState(windowState() | Qt::WindowMaximized);
    // Connected after the starting zoom is set, so that setCurrentIndex() does not call render()
    // while m_scroll and m_image are still null.
    ui::conecta(m_zoom, &QComboBox::currentIndexChanged, this, [this] { render(); });
    bar->addWidget(m_zoom);
    bar->addStretch();
    button("btnImprimir", QStringLiteral("Imprimir"), [this] { print(); });
    button("btnFechar", QStringLiteral("Fechar"), [this] { accept(); });

    auto* scroll = m_scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setBackgroundRole(QPalette::Dark);
    m_image = new QLabel;
    m_image->setObjectName(QStringLiteral("lblImagem"));
    scroll->setWidget(m_image);
    scroll->setWidgetResizable(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    showPage(0);
}

void PreviewDialog::showPage(int index)
{
    const int count = int(m_doc.pages.size());
    // Clamping lets the buttons ask for the page before the first or after the last and simply
    // stay put; without pages the index is 0.
    m_page = std::clamp(index, 0, std::max(0, count - 1));
    render();
}

void PreviewDialog::render()
{
    const int count = int(m_doc.pages.size());
    m_position->setText(QStringLiteral("Página %1 de %2").arg(count ? m_page + 1 : 0).arg(count));
    const int zoom = m_zoom->currentData().toInt();
    // 0: the page's width fills the visible area.
    const qreal largura = m_doc.pageSizeMm().width();
    // 100% means 96 dots an inch, about 3.78 a millimetre. For the page's width, a viewport of 844
    // pixels and a page of 210 mm give (844 - 4) / 210 = 4 dots a millimetre.
    const qreal dpm = zoom > 0 || largura <= 0 ? 96.0 / 25.4 * zoom / 100.0
                                                : std::max<qreal>(1.0, (m_scroll->viewport()->width() - 4) / largura);
    m_image->setPixmap(QPixmap::fromImage(pageImage(m_doc, m_page, dpm)));
    m_image->adjustSize();
}

void PreviewDialog::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // A fixed zoom does not depend on the window's size, so only fit-to-width is drawn again. The
    // null test covers a resize that comes before the zoom list exists.
    if (m_zoom && m_zoom->currentData().toInt() == 0) render();
}

void PreviewDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog is created, so that it opens with the document's two-sided mode.
    // printDocument() with a printer does not set the mode again, so what the user picks there
    // holds.
    applyDuplex(m_doc, printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    if (dialog.exec() != QDialog::Accepted) return;
    printDocument(m_doc, printer);
}

} // namespace lavrix::report
