/*
 * Lets the user edit a report layout and sends it to the preview, the printer, a PDF, a
 * spreadsheet or a layout file. The state all handlers share is m_modelo: the page controls are
 * copied into it by modelo(), while the section panel is handed what m_modelo.secao() returns for
 * the chosen row. defineModelo() goes the other way, from a layout to the controls, and reselects
 * the first section. Each output starts from modelo(), so it takes the controls as they stand at
 * the click.
 */
#include "reports/screens/tfrmrelgeral.h"

#include "platform/report/render.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "reports/rules/arquivomodelo.h"
#include "reports/screens/painelsecaomodelo.h"
#include "ui_common/reports/planilhausuario.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace lavrix::reports {

namespace {
QString tg(const char* t) { return QString::fromUtf8(t); }

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <typename W>
W* nomeiaRelGeral(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}
} // namespace

// The data set is shared and stays alive with the window, but catalogos is kept as a reference:
// the caller's object must outlive the dialog.
TfrmRelGeral::TfrmRelGeral(std::shared_ptr<const DadosRelatorioGerador> dados, const CatalogosRelatorio& catalogos,
                           CabecalhoModelo cabecalho, const QString& titulo, QWidget* parent)
    : QDialog(parent), m_dados(std::move(dados)), m_catalogos(catalogos), m_cabecalho(std::move(cabecalho))
{
    setObjectName(tg("frmRelGeral"));
    setWindowTitle(tg("Modelo de Relatório"));
    resize(980, 640);
    auto* raiz = new QVBoxLayout(this);
    auto* corpo = new QHBoxLayout;
    lstSecoes = nomeiaRelGeral(new QListWidget(this), "lstSecoes");
    lstSecoes->setMaximumWidth(190);
    for (const DefinicaoSecaoModelo& d : secoesModelo()) {
        auto* item = new QListWidgetItem(d.titulo);
        // The visible text is the title, but mostraSecao looks the section up by the name stored
        // here, so captions and row order can change without touching the lookup.
        item->setData(Qt::UserRole, d.nome);
        item->setToolTip(d.nome);
        lstSecoes->addItem(item);
    }
    corpo->addWidget(lstSecoes);
    pnlSecao = new PainelSecaoModelo(catalogos, this);
    corpo->addWidget(pnlSecao, 1);
    corpo->addWidget(montaPagina());
    raiz->addLayout(corpo, 1);
    lblArquivo = nomeiaRelGeral(new QLabel(this), "lblArquivo");
    raiz->addWidget(lblArquivo);
    raiz->addWidget(montaBotoes());

    // Connected before defineModelo, because the row change made there is what fills the panel for
    // the first time.
    ui::conecta(lstSecoes, &QListWidget::currentRowChanged, this, [this](int l) { mostraSecao(l); });
    defineModelo(ModeloPadrao(catalogos, titulo));
}

QWidget* TfrmRelGeral::montaPagina()
{
    auto* g = nomeiaRelGeral(new QGroupBox(tg("Página"), this), "grpPagina");
    auto* f = new QFormLayout(g);
    edtTituloModelo = nomeiaRelGeral(new QLineEdit(g), "edtTituloModelo");
    edtTituloModelo->setMaxLength(200);
    cbxPapel = nomeiaRelGeral(new QComboBox(g), "cbxPapel");
    // The positions in these lists carry meaning: modelo() and defineModelo() both take index 1 as
    // A4, Paisagem and Colunas. Reordering the entries means changing both methods.
    cbxPapel->addItems({tg("Carta"), tg("A4")});
    cbxOrientacao = nomeiaRelGeral(new QComboBox(g), "cbxOrientacao");
    cbxOrientacao->addItems({tg("Retrato"), tg("Paisagem")});
    spnMargem = nomeiaRelGeral(new QDoubleSpinBox(g), "spnMargem");
    // The spin box clamps and rounds what defineModelo sets: a layout with a margin of 60 shows
    // 50, and 7.126 shows 7.13. The next modelo() returns that changed value.
    spnMargem->setRange(0, 50);
    spnMargem->setDecimals(2);
    spnMargem->setSuffix(tg(" mm"));
    cbxFormaPastas = nomeiaRelGeral(new QComboBox(g), "cbxFormaPastas");
    cbxFormaPastas->addItems({tg("Bloco de linhas"), tg("Colunas")});
    chbNovaPagina = nomeiaRelGeral(new QCheckBox(tg("Uma página por pasta"), g), "chbNovaPagina");
    chbResumo = nomeiaRelGeral(new QCheckBox(tg("Imprimir o resumo"), g), "chbResumo");
    f->addRow(tg("Título:"), edtTituloModelo);
    f->addRow(tg("Papel:"), cbxPapel);
    f->addRow(tg("Orientação:"), cbxOrientacao);
    f->addRow(tg("Margens:"), spnMargem);
    f->addRow(tg("Pastas:"), cbxFormaPastas);
    f->addRow(QString(), chbNovaPagina);
    f->addRow(QString(), chbResumo);
    return g;
}

QWidget* TfrmRelGeral::montaBotoes()
{
    auto* w = nomeiaRelGeral(new QWidget(this), "pnlBotoes");
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    btnAbrir = nomeiaRelGeral(new QPushButton(tg("Abrir"), w), "btnAbrir");
    btnSalvar = nomeiaRelGeral(new QPushButton(tg("Salvar"), w), "btnSalvar");
    btnSalvarComo = nomeiaRelGeral(new QPushButton(tg("Salvar como"), w), "btnSalvarComo");
    btnVisualizar = nomeiaRelGeral(new QPushButton(tg("Visualizar"), w), "btnVisualizar");
    btnImprimir = nomeiaRelGeral(new QPushButton(tg("Imprimir"), w), "btnImprimir");
    btnPDF = nomeiaRelGeral(new QPushButton(tg("PDF"), w), "btnPDF");
    btnExcel = nomeiaRelGeral(new QPushButton(tg("Excel"), w), "btnExcel");
    btnFechar = nomeiaRelGeral(new QPushButton(tg("Fechar"), w), "btnFechar");
    for (QPushButton* b : {btnAbrir, btnSalvar, btnSalvarComo}) l->addWidget(b);
    l->addStretch(1);
    for (QPushButton* b : {btnVisualizar, btnImprimir, btnPDF, btnExcel, btnFechar}) l->addWidget(b);
    ui::conecta(btnAbrir, &QPushButton::clicked, this, [this] { btnAbrirClick(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    ui::conecta(btnSalvarComo, &QPushButton::clicked, this, [this] { btnSalvarComoClick(); });
    ui::conecta(btnVisualizar, &QPushButton::clicked, this, [this] { btnVisualizarClick(); });
    ui::conecta(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    ui::conecta(btnPDF, &QPushButton::clicked, this, [this] { btnPDFClick(); });
    ui::conecta(btnExcel, &QPushButton::clicked, this, [this] { btnExcelClick(); });
    // Closing ends the dialog as accepted, so the result of exec() does not tell whether the
    // layout was saved.
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { accept(); });
    return w;
}

// Although const, this writes the page controls into the mutable m_modelo before returning a copy.
// The sections are not touched here; they are returned as m_modelo holds them.
ModeloRelatorio TfrmRelGeral::modelo() const
{
    m_modelo.titulo = edtTituloModelo->text();
    // Index 1 alone means A4; the other entry, and an empty selection (-1), give Carta.
    m_modelo.papel = cbxPapel->currentIndex() == 1 ? PapelModelo::A4 : PapelModelo::Carta;
    m_modelo.paisagem = cbxOrientacao->currentIndex() == 1;
    m_modelo.margem = spnMargem->value();
    m_modelo.formaPastas = cbxFormaPastas->currentIndex() == 1 ? FormaPastasModelo::Colunas : FormaPastasModelo::Bloco;
    m_modelo.novaPaginaPorPasta = chbNovaPagina->isChecked();
    m_modelo.resumo = chbResumo->isChecked();
    return m_modelo;
}

// Replaces the whole layout and then the controls. Neither m_arquivo nor lblArquivo changes here,
// so a caller that loads a file sets them itself.
void TfrmRelGeral::defineModelo(const ModeloRelatorio& modelo)
{
    m_modelo = modelo;
    // Works on the window's own copy; the caller's layout stays as given.
    CompletaSecoes(m_modelo);
    edtTituloModelo->setText(m_modelo.titulo);
    cbxPapel->setCurrentIndex(m_modelo.papel == PapelModelo::A4 ? 1 : 0);
    cbxOrientacao->setCurrentIndex(m_modelo.paisagem ? 1 : 0);
    spnMargem->setValue(m_modelo.margem);
    cbxFormaPastas->setCurrentIndex(m_modelo.formaPastas == FormaPastasModelo::Colunas ? 1 : 0);
    chbNovaPagina->setChecked(m_modelo.novaPaginaPorPasta);
    chbResumo->setChecked(m_modelo.resumo);
    // Passing through -1 forces a row change even when row 0 was already selected. Without it no
    // signal would come, and the panel would go on showing a section obtained before m_modelo was
    // replaced.
    lstSecoes->setCurrentRow(-1);
    lstSecoes->setCurrentRow(0);
}

// Row -1, which defineModelo uses while switching layouts, hands the panel a null section.
void TfrmRelGeral::mostraSecao(int linha)
{
    const QListWidgetItem* item = linha >= 0 ? lstSecoes->item(linha) : nullptr;
    pnlSecao->mostra(item ? m_modelo.secao(item->data(Qt::UserRole).toString()) : nullptr);
}

// Builds a new report on each call, so edits made since the last preview or print are included.
std::unique_ptr<RelatorioModelo> TfrmRelGeral::relatorio() const
{
    return std::make_unique<RelatorioModelo>(modelo(), *m_dados, m_catalogos, m_cabecalho);
}

void TfrmRelGeral::btnAbrirClick()
{
    const QString caminho = ui::prompts().openFile(tg("Abrir modelo de relatório"), QFileInfo(m_arquivo).absolutePath(),
                                                   filtroArquivosModelo());
    // Cancelling, or a file that cannot be read, leaves the current layout and m_arquivo
    // unchanged; both are replaced after a good reading.
    if (caminho.isEmpty()) return;
    const LeituraModelo l = AbreArquivoModelo(caminho, m_catalogos);
    if (!l.ok()) {
        ui::error(TextoErroAbrirModelo(caminho, l.erro));
        return;
    }
    defineModelo(*l.modelo);
    m_arquivo = caminho;
    lblArquivo->setText(tg("Modelo: ") + QDir::toNativeSeparators(caminho));
    // A reading can succeed and still carry a warning, shown once the layout is already in the
    // window.
    if (!l.aviso().isEmpty()) ui::warning(l.aviso());
}

void TfrmRelGeral::salvaEm(const QString& caminho)
{
    QString destino = caminho;
    // The extension is compared without regard to case, so a name that already has it in capitals
    // does not get it twice.
    if (!destino.endsWith(extensaoModelo(), Qt::CaseInsensitive)) destino += extensaoModelo();
    try {
        SalvaArquivoModelo(destino, modelo());
    } catch (const ErroArquivoModelo& e) {
        ui::error(QString::fromStdString(e.what()));
        return;
    }
    // Set after the write has succeeded: if "Salvar como" fails, "Salvar" still goes to the former
    // file.
    m_arquivo = destino;
    lblArquivo->setText(tg("Modelo: ") + QDir::toNativeSeparators(destino));
}

void TfrmRelGeral::btnSalvarClick()
{
    // A layout with no file yet is saved through the file prompt.
    if (m_arquivo.isEmpty()) btnSalvarComoClick();
    else salvaEm(m_arquivo);
}

void TfrmRelGeral::btnSalvarComoClick()
{
    const QString caminho = ui::prompts().saveFile(tg("Salvar modelo de relatório"), m_arquivo, filtroArquivosModelo());
    if (!caminho.isEmpty()) salvaEm(caminho);
}

void TfrmRelGeral::btnVisualizarClick()
{
    const auto r = relatorio();
    ui_common::ExibeRelatorio(*r, r->title());
}

void TfrmRelGeral::btnImprimirClick()
{
    const auto r = relatorio();
    const report::Document doc = r->prepare();
    QPrinter printer(QPrinter::HighResolution);
    // Paper, orientation and name come from the prepared document and are set before the dialog
    // opens, so the user starts from the layout's page. Cancelling the dialog prints nothing.
    printer.setPageSize(doc.pageSize);
    printer.setPageOrientation(doc.orientation);
    printer.setDocName(doc.title);
    QPrintDialog dialogo(&printer, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    try {
        report::printDocument(doc, printer);
    } catch (const report::PrinterError& e) {
        ui::error(QString::fromStdString(e.what()));
    }
}

void TfrmRelGeral::btnPDFClick()
{
    const auto r = relatorio();
    const QString caminho =
        ui::prompts().saveFile(tg("Salvar o relatório em PDF"), ui_common::CaminhoRelatorio({}, tg(".pdf")), tg("Arquivo PDF (*.pdf)"));
    if (caminho.isEmpty()) return;
    // Typing "geral" gives "geral.pdf", while "GERAL.PDF" is kept as typed.
    const QString destino = caminho.endsWith(tg(".pdf"), Qt::CaseInsensitive) ? caminho : caminho + tg(".pdf");
    try {
        // Preparing also happens inside the try, so a runtime_error raised there gets the same
        // message as a failed write.
        report::writePdf(r->prepare(), destino);
    } catch (const std::runtime_error&) {
        ui::error(tg("Não foi possível gravar o arquivo \"%1\".").arg(destino));
        return;
    }
    ui::information(tg("Relatório gravado em %1").arg(QDir::toNativeSeparators(destino)));
}

void TfrmRelGeral::btnExcelClick()
{
    // The workbook's path is obtained before writing, without a file prompt; an empty path means
    // it could not be created. The sheet is written straight from the layout and data, not through
    // relatorio().
    const QString caminho = ui_common::novaPlanilhaUsuario(tg("RelGerador"));
    if (caminho.isEmpty()) {
        ui::error(tg("Não foi possível criar a planilha na pasta de relatórios."));
        return;
    }
    try {
        GravaPlanilhaModelo(modelo(), *m_dados, m_catalogos, caminho);
    } catch (const spreadsheet::XlsxError& e) {
        ui::error(QString::fromStdString(e.what()));
        return;
    }
    // When the workbook opens, the user sees it and needs no message; otherwise the message tells
    // where it was written.
    if (ui_common::entregaPlanilhaUsuario(caminho) != ui_common::ResultadoAbertura::Aberto)
        ui::information(tg("Planilha gravada em %1").arg(QDir::toNativeSeparators(caminho)));
}

} // namespace lavrix::reports
