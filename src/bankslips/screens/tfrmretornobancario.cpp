/*
 * Builds a two-tab window that turns a bank's return file into a text report and can save that
 * report. The constructor makes the widgets first, then loads the accounts and connects the
 * buttons, because both steps use widgets that montaLeitura creates. Reading puts the report in
 * memDados, and saving writes whatever memDados holds at that moment without going back to the
 * bank's file. The path in edtArquivo is shared by browsing, reading and naming the saved report.
 */
#include "bankslips/screens/tfrmretornobancario.h"

#include "bankslips/data/boletodados.h"
#include "bankslips/rules/retornobancario.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::bankslips {

namespace telaretornobancario {
using text::s;

// The screen's own input refusals, shown as "Atenção: " + the text.
void avisoRetorno(const QString& texto) { ui::error(s("Atenção: ") + texto); }
} // namespace telaretornobancario

using telaretornobancario::s;

TFrmRetornoBancario::TFrmRetornoBancario(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("FrmRetornoBancario"));
    setWindowTitle(s("Retorno Bancario"));
    // Closing destroys the widget, so a pointer to this screen must not be kept past its close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);
    auto* v = new QVBoxLayout(this);
    pgcRetorno = new QTabWidget(this);
    pgcRetorno->setObjectName(s("pgcRetorno"));
    // Has to run before carregaContas and the connections below, which use cbxBanco, pbLeitura and
    // btnArquivo. The page is created without a parent, and addTab takes it over.
    pgcRetorno->addTab(montaLeitura(), s("Leitura"));
    memDados = new QPlainTextEdit(pgcRetorno);
    memDados->setObjectName(s("memDados"));
    memDados->setReadOnly(true);
    // Without wrapping, and in a fixed-pitch font, each report line stays on one row and its
    // characters line up with those above and below.
    memDados->setLineWrapMode(QPlainTextEdit::NoWrap);
    memDados->setFont(QFont(s("Courier New"), 9));
    pgcRetorno->addTab(memDados, s("Dados do Arquivo"));
    v->addWidget(pgcRetorno);

    auto* botoes = new QHBoxLayout;
    btnLerRetorno = new QPushButton(s("Ler Retorno"), this);
    btnLerRetorno->setObjectName(s("btnLerRetorno"));
    btnAtualizaCPR = new QPushButton(s("Atualiza CPR"), this);
    btnAtualizaCPR->setObjectName(s("btnAtualizaCPR"));
    btnAtualizaCPR->setEnabled(false);
    btnRelatorio = new QPushButton(s("Relatório"), this);
    btnRelatorio->setObjectName(s("btnRelatorio"));
    botoes->addStretch();
    botoes->addWidget(btnLerRetorno);
    botoes->addWidget(btnAtualizaCPR);
    botoes->addWidget(btnRelatorio);
    v->addLayout(botoes);

    carregaContas();
    pbLeitura->setValue(0);
    ui::conecta(btnArquivo, &QToolButton::clicked, this, [this] { btnArquivoClick(); });
    ui::conecta(btnLerRetorno, &QPushButton::clicked, this, [this] { btnLerRetornoClick(); });
    ui::conecta(btnRelatorio, &QPushButton::clicked, this, [this] { btnRelatorioClick(); });
    // Kept last, when the widgets all exist and carry their object names.
    ui_common::AplicaRegrasTela(this);
}

QWidget* TFrmRetornoBancario::montaLeitura()
{
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    cbxBanco = new QComboBox(w);
    cbxBanco->setObjectName(s("cbxBanco"));
    f->addRow(s("Banco:"), cbxBanco);
    auto* linha = new QHBoxLayout;
    edtArquivo = new QLineEdit(w);
    edtArquivo->setObjectName(s("edtArquivo"));
    btnArquivo = new QToolButton(w);
    btnArquivo->setObjectName(s("btnArquivo"));
    btnArquivo->setText(s("..."));
    linha->addWidget(edtArquivo);
    linha->addWidget(btnArquivo);
    f->addRow(s("Arquivo:"), linha);
    // Informative only: the file's first line tells its layout.
    rgpLayout = new QGroupBox(s("Layout do arquivo remessa (será ignorado se o banco oferecer apenas uma opção)"), w);
    rgpLayout->setObjectName(s("rgpLayout"));
    auto* r = new QHBoxLayout(rgpLayout);
    rbCnab240 = new QRadioButton(s("CNAB240"), rgpLayout);
    rbCnab240->setObjectName(s("rbCnab240"));
    rbCnab400 = new QRadioButton(s("CNAB400"), rgpLayout);
    rbCnab400->setObjectName(s("rbCnab400"));
    rbOutro = new QRadioButton(s("Outro"), rgpLayout);
    rbOutro->setObjectName(s("rbOutro"));
    // Only a displayed default: the box is disabled below, which disables its three buttons too,
    // and no method here reads them.
    rbCnab400->setChecked(true);
    r->addWidget(rbCnab240);
    r->addWidget(rbCnab400);
    r->addWidget(rbOutro);
    rgpLayout->setEnabled(false);
    f->addRow(rgpLayout);
    pbLeitura = new QProgressBar(w);
    pbLeitura->setObjectName(s("pbLeitura"));
    f->addRow(pbLeitura);
    return w;
}

// Fills m_contas and the combo in the same order, so a combo index is also the account's index in
// m_contas. Each item carries the account's code as its data.
void TFrmRetornoBancario::carregaContas()
{
    m_contas = LeContasBoleto(core::database(), false);
    // Clearing and refilling would otherwise emit index changes for selections the user never
    // made.
    const QSignalBlocker b(cbxBanco);
    cbxBanco->clear();
    for (const ContaBoleto& c : m_contas) cbxBanco->addItem(c.descricao, c.codigo);
    // The first item added to an empty combo becomes current by itself. Resetting to -1 forces a
    // deliberate choice, which btnLerRetornoClick tests with "< 0".
    cbxBanco->setCurrentIndex(-1);
}

// Inside an MDI area the parent is the subwindow, and that is what gets maximized. With another
// parent, or none, the cast gives null and the widget is shown at its own size.
void TFrmRetornoBancario::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

// The dialog starts in the folder of the path already typed. Cancelling returns an empty name, and
// the typed path is then kept.
void TFrmRetornoBancario::btnArquivoClick()
{
    const QString arquivo =
        ui::prompts().openFile(s("Arquivo de Retorno"), QFileInfo(edtArquivo->text()).absolutePath(),
                               s("Arquivos de retorno (*.ret *.RET *.txt *.TXT);;Todos os arquivos (*)"));
    if (!arquivo.isEmpty()) edtArquivo->setText(arquivo);
}

// Checks the account, then the path, and reports just the first problem. The account only has to
// be chosen: the reader receives the bank registry and the path.
void TFrmRetornoBancario::btnLerRetornoClick()
{
    if (cbxBanco->currentIndex() < 0) {
        telaretornobancario::avisoRetorno(s("Banco não Selecionado!"));
        return;
    }
    const QString arquivo = edtArquivo->text().trimmed();
    // isFile is false for a folder as well as for a missing path, so both get the same message.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile()) {
        telaretornobancario::avisoRetorno(s("Caminho do Arquivo não é Valido"));
        return;
    }
    pbLeitura->setValue(0);
    const Resultado<LeituraRetornoBancario> l = LeRetornoBancario(RegistroBancos::programa(), arquivo);
    // The reader's refusals go to the program's error path; the text stays.
    if (!l) throw std::runtime_error(l.erro().toStdString());
    memDados->clear();
    memDados->setPlainText(RelatorioRetornoBancario(*l));
    // 100 is a progress bar's default maximum. The bar goes from 0 straight to full, so after a
    // failed read it stays at 0.
    pbLeitura->setValue(100);
    pgcRetorno->setCurrentWidget(memDados);
}

// The name comes from the path now in edtArquivo and today's date, so editing the path after a
// read changes where the report goes. An existing file of that name is overwritten.
void TFrmRetornoBancario::btnRelatorioClick()
{
    // Saving and opening fail silently.
    const QString nome = ArquivoRelatorioRetorno(edtArquivo->text(), QDate::currentDate());
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return;
    QTextStream out(&f);
    out << memDados->toPlainText() << '\n';
    // Closing pushes the text still buffered in the stream to disk, so the error check must come
    // after it. A report that failed to write is not opened.
    f.close();
    if (f.error() != QFile::NoError) return;
    ui_common::abreComProgramaPadrao(QFileInfo(nome).absoluteFilePath());
}

// The factory ignores the request and builds a new screen at each call.
void registraTelaRetornoBancario()
{
    ui_common::registerScreen(s("TFrmRetornoBancario"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new TFrmRetornoBancario(pai);
    });
}

} // namespace lavrix::bankslips
