/*
 * Shows a small frameless dialog whose buttons each pass the same report to a preview or an
 * export. The report is held by reference and must outlive the dialog. It is prepared anew for
 * each action, so nothing is shared between a preview and a later PDF. With no window frame, the
 * top panel stands in for the title bar: it carries the close button, and the event filter turns
 * drags on it into window moves.
 */
#include "ui_common/reports/tfrm_executarelatorio.h"

#include "core/session.h"
#include "platform/report/previewdialog.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::ui_common {

TFrm_ExecutaRelatorio::TFrm_ExecutaRelatorio(report::Report& report, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), m_report(report)
{
    setObjectName(QStringLiteral("Frm_ExecutaRelatorio"));
    setWindowTitle(QStringLiteral(" Executar Relatório "));
    setFixedSize(589, 122);

    m_top = new QWidget(this);
    m_top->setObjectName(QStringLiteral("pnl_topo"));
    m_top->setAutoFillBackground(true);
    QPalette pal = m_top->palette();
    pal.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    m_top->setPalette(pal);
    // The panel's mouse events reach eventFilter through this; without it the frameless window
    // could not be dragged.
    m_top->installEventFilter(this);
    m_title = new QLabel(title.isEmpty() ? QStringLiteral("RELATÓRIO") : title, m_top);
    m_title->setObjectName(QStringLiteral("lbl_nome_relatorio"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto* close = new QPushButton(QStringLiteral("X"), m_top);
    close->setObjectName(QStringLiteral("btn_fechar"));
    close->setToolTip(QStringLiteral("Fechar"));
    close->setFlat(true);
    close->setStyleSheet(QStringLiteral("color: white;"));
    ui::conecta(close, &QPushButton::clicked, this, [this] { reject(); });
    auto* top = new QHBoxLayout(m_top);
    top->addWidget(m_title, 1);
    top->addWidget(close);

    auto* buttons = new QHBoxLayout;
    // Creates a flat button, wires its click to the given member function and adds it to the row.
    // The slot is captured by value because the connection outlives this constructor; the button
    // is returned for further changes.
    auto button = [&](const char* name, const QString& text, const QString& hint, void (TFrm_ExecutaRelatorio::*slot)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setFlat(true);
        ui::conecta(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
        buttons->addWidget(b);
        return b;
    };
    button("btn_visualizar", QStringLiteral("Visualizar"), QStringLiteral("Visualizar impressão padrão"),
           &TFrm_ExecutaRelatorio::VisualizarClick);
    button("btn_visualizar_pdf", QStringLiteral("Visualizar PDF"), QStringLiteral("Visualizar em PDF"),
           &TFrm_ExecutaRelatorio::VisualizarPDFClick);
    button("btn_salvar_pdf", QStringLiteral("Salvar PDF"), QStringLiteral("Salvar em PDF"), &TFrm_ExecutaRelatorio::SalvarPDFClick);
    button("btn_enviar_email", QStringLiteral("Enviar E-mail"), QStringLiteral("Enviar relatório por e-mail"),
           &TFrm_ExecutaRelatorio::EnviarEmailClick);
    // Built and connected but hidden at once, so the row shows four buttons.
    button("btn_salvar_excel", QStringLiteral("Salvar Excel"), QString(), &TFrm_ExecutaRelatorio::SalvarExcelClick)->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_top);
    layout->addLayout(buttons);
    // Runs last, when the widgets and their object names are in place.
    AplicaRegrasTela(this);
}

void TFrm_ExecutaRelatorio::VisualizarClick()
{
    // open() returns at once, so the preview must live on the heap and delete itself on closing; a
    // local object would vanish when this method ends.
    auto* preview = new report::PreviewDialog(m_report.prepare(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
}

void TFrm_ExecutaRelatorio::VisualizarPDFClick() { ExportaPDF(m_report, QString(), true); }

void TFrm_ExecutaRelatorio::SalvarPDFClick()
{
    QString name = ui::prompts().saveFile(QStringLiteral("Salvar PDF"), QString(), QStringLiteral("RelatorioPDF (*.PDF)"));
    if (name.isEmpty()) return;
    // Appends the extension instead of replacing the old one: "vendas.2024" becomes
    // "vendas.2024.PDF". Passed on unchanged, CaminhoRelatorio would take ".2024" for a foreign
    // extension and write "vendas.PDF".
    if (QFileInfo(name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) name += QStringLiteral(".PDF");
    ExportaPDF(m_report, name, true);
}

void TFrm_ExecutaRelatorio::SalvarExcelClick()
{
    QString name = ui::prompts().saveFile(QStringLiteral("Salvar Excel"), QString(), QStringLiteral("RelatorioExcel (*.xlsx)"));
    // An empty name means the user cancelled. A name without an extension gets ".XLSX" from
    // CaminhoRelatorio.
    if (name.isEmpty()) return;
    ExportaWordExcel(m_report, true, name, true);
}

void TFrm_ExecutaRelatorio::EnviarEmailClick()
{
    // The full path with a matching extension makes CaminhoRelatorio keep this name, so the
    // attachment does not carry the default name with the user's code.
    const QString name = QDir(pastaRelPDF()).filePath(
        QStringLiteral("Relatorio%1.PDF").arg(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))));
    const QString path = ExportaPDF(m_report, name, false);
    // ExportaPDF has told the user about a failure or a lack of data, so the mail is dropped
    // quietly.
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    EmailRelatorio mail;
    mail.corpo = m_title->text();
    // The mail carries the path, not the content, so the PDF is left in place here; the cleaning
    // before a later export removes it once it is stale.
    mail.anexos << path;
    mail.origem = QStringLiteral("EnvioRelatorioEmail");
    mail.chave = QStringLiteral("0");
    mail.unidade = core::session().unit;
    enviaEmailRelatorio(mail);
}

void TFrm_ExecutaRelatorio::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFrm_ExecutaRelatorio::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_top) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Keeps the pointer's offset from the window corner. A press at (500, 300) on a window
            // at (400, 250) stores (100, 50); moving to (520, 310) then puts the window at (420,
            // 260).
            m_drag = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - frameGeometry().topLeft();
        } else if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_drag);
        }
    }
    // The events are observed, not consumed: the base class decides the result, so the panel still
    // receives them.
    return QDialog::eventFilter(watched, event);
}

} // namespace lavrix::ui_common
