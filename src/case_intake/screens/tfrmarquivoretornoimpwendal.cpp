/*
 * Searches the paid installments of a chosen client and period, lists them with their total, and
 * writes that list to a return file or a spreadsheet. The search fills m_parcelas and keeps the
 * configuration it was read with in m_configLista; mostraLista then rebuilds the grid, the totals
 * and the button states from m_parcelas. Generating the return file works from those two kept
 * members, so a search has to come first, while the spreadsheet is taken from the grid itself.
 */
#include "case_intake/screens/tfrmarquivoretornoimpwendal.h"

#include "case_intake/data/retornowendaldados.h"
#include "case_intake/rules/arquivoretornowendal.h"
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/clock.h"
#include "core/routines/numeros.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

// Decodes the literal as UTF-8, which the accented captions in this screen depend on.
QString rs(const char* t) { return QString::fromUtf8(t); }

// Hands back the same pointer with its own type, so a widget can be created, named and assigned to
// its member in one expression.
template <class W> W* nomeRetorno(W* w, const char* nome)
{
    w->setObjectName(rs(nome));
    return w;
}

// The item belongs to the caller until appendRow passes it to the model.
QStandardItem* itemRetorno(const QString& texto)
{
    auto* i = new QStandardItem(texto);
    i->setEditable(false);
    return i;
}

// An invalid date becomes an empty cell, so a row without a date stays readable.
QString dataGrade(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

// Without a clock the system clock is used. Only the address is kept, so a clock passed in must
// outlive the dialog.
TfrmArquivoRetornoImpWendal::TfrmArquivoRetornoImpWendal(QWidget* parent, const core::Clock* relogio)
    : QDialog(parent), m_relogio(relogio ? relogio : &core::systemClock())
{
    setObjectName(rs("TfrmArquivoRetornoImpWendal"));
    setWindowTitle(rs("Geração Arquivo Retorno Importação Wendal"));
    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // The period opens on the last 60 days up to today, taken from the injected clock so that both
    // ends come from the same reading.
    const QDate hoje = m_relogio->now().date();
    g->addWidget(new QLabel(rs("Início:"), this), 0, 0);
    DateTimePickerInicial = nomeRetorno(new QDateEdit(hoje.addDays(-60), this), "DateTimePickerInicial");
    DateTimePickerInicial->setCalendarPopup(true);
    g->addWidget(DateTimePickerInicial, 0, 1);
    g->addWidget(new QLabel(rs("Término:"), this), 0, 2);
    DateTimePickerFinal = nomeRetorno(new QDateEdit(hoje, this), "DateTimePickerFinal");
    DateTimePickerFinal->setCalendarPopup(true);
    g->addWidget(DateTimePickerFinal, 0, 3);
    g->addWidget(new QLabel(rs("Cliente:"), this), 1, 0);
    dbLkCbCliente = nomeRetorno(new QComboBox(this), "dbLkCbCliente");
    g->addWidget(dbLkCbCliente, 1, 1, 1, 4);
    BitBtn1 = nomeRetorno(new QPushButton(rs("Localizar"), this), "BitBtn1");
    g->addWidget(BitBtn1, 1, 5);
    g->setColumnStretch(4, 1);

    cxGrid = nomeRetorno(new ui_common::Grid(this), "cxGrid");
    m_modelo = new QStandardItemModel(this);
    // The order of these fifteen columns is a contract with mostraLista, which fills each row by
    // position; a column added or moved here has to be added or moved there too.
    ui_common::montaGridModelo(cxGrid, m_modelo,
                               {{rs("CodAcordo"), rs("Acordo"), 60},
                                {rs("Nome"), rs("Nome"), 220},
                                {rs("NumeroParcelaPaga"), rs("Nº Parcela"), 60},
                                {rs("TotalParcelasAcordadas"), rs("Total Parcelas"), 60},
                                {rs("Dt_Baixa"), rs("Dt.Baixa"), 80},
                                {rs("Dt_Concil"), rs("Dt.Concil"), 80},
                                {rs("DataVencimento"), rs("Dt.Vencimento"), 80},
                                {rs("ValorDebito"), rs("Vl.Débito"), 80},
                                {rs("Vlpg"), rs("Vl.Pago"), 80},
                                {rs("JurosParcela"), rs("Juros Parcela"), 80},
                                {rs("Valor"), rs("Valor"), 80},
                                {rs("Desconto_Keltra"), rs("Desconto Acordo"), 80},
                                {rs("CustasProcessuais_Keltra"), rs("Custas Total Acordo"), 80},
                                {rs("JurosTot"), rs("Juros Total Acordo"), 80},
                                {rs("NumDocOr"), rs("Nº Doc"), 80}},
                               {});
    cxGrid->setMultiSelect(false);
    cxGrid->setStyleSheet(rs("QTreeView::item:selected { background: #0000ff; color: white; }"));
    v->addWidget(cxGrid, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(rs("Valor Total ( R$ )"), this));
    lblValorTotal = nomeRetorno(new QLabel(this), "lblValorTotal");
    rodape->addWidget(lblValorTotal);
    rodape->addSpacing(24);
    rodape->addWidget(new QLabel(rs("Quantidade"), this));
    lblQuantidade = nomeRetorno(new QLabel(this), "lblQuantidade");
    rodape->addWidget(lblQuantidade);
    rodape->addStretch(1);
    btnGerarArquivo = nomeRetorno(new QPushButton(rs("Gerar arquivo"), this), "btnGerarArquivo");
    Btn_Excel = nomeRetorno(new QPushButton(rs("Exportar Excel"), this), "Btn_Excel");
    btnSair = nomeRetorno(new QPushButton(rs("Sair"), this), "btnSair");
    for (QPushButton* b : {btnGerarArquivo, Btn_Excel, btnSair}) rodape->addWidget(b);
    v->addLayout(rodape);
    // Both outputs stay disabled until mostraLista finds at least one row.
    btnGerarArquivo->setEnabled(false);
    Btn_Excel->setEnabled(false);
    resize(1100, 560);

    // Combo item i stands for m_clientes[i]. configEscolhida relies on that, so neither the vector
    // nor the combo may be sorted or filtered alone.
    m_clientes = LeClientesConfigWendal(core::database());
    for (const ClienteConfigWendal& c : m_clientes) dbLkCbCliente->addItem(c.nome);
    // Qt selects the first item by itself when an empty combo is filled; going back to -1 forces
    // the user to choose a client.
    dbLkCbCliente->setCurrentIndex(-1);

    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(btnGerarArquivo, &QPushButton::clicked, this, [this] { btnGerarArquivoClick(); });
    ui::conecta(Btn_Excel, &QPushButton::clicked, this, [this] { Btn_ExcelClick(); });
    ui::conecta(btnSair, &QPushButton::clicked, this, [this] { close(); });
}

// Returns false after warning the user, with cfg untouched, when no client is chosen; otherwise
// reads the configuration from the database again on each call.
bool TfrmArquivoRetornoImpWendal::configEscolhida(ConfigRetornoWendal& cfg) const
{
    const int i = dbLkCbCliente->currentIndex();
    if (i < 0 || i >= int(m_clientes.size())) {
        ui::warning(rs("Favor selecionar o cliente !"));
        return false;
    }
    cfg = LeConfigRetornoWendal(core::database(), m_clientes[size_t(i)].codigoConf);
    return true;
}

PeriodoRetornoWendal TfrmArquivoRetornoImpWendal::periodo() const
{
    return {DateTimePickerInicial->date(), DateTimePickerFinal->date()};
}

// A search replaces the list only after all checks pass; leaving at any of the early returns keeps
// the previous rows, totals and configuration on screen.
void TfrmArquivoRetornoImpWendal::BitBtn1Click()
{
    ConfigRetornoWendal cfg;
    if (!configEscolhida(cfg)) return;
    db::Database& db = core::database();
    // A period that was already exported needs two agreements in this order: the user's
    // confirmation, then the access right for exporting again.
    if (ExisteRetornoExportado(db, cfg, periodo())) {
        if (!core::Confirma(rs("Existem arquivos que já foram exportados.\rDeseja exportar novamente ?"))) return;
        if (!core::VerificaAcesso(core::access::RetornoWendalReexporta)) return;
    }
    m_parcelas = LeParcelasPagasWendal(db, cfg, periodo());
    // Kept beside the rows because the combo may change later; the return file must use the
    // configuration these rows were read with.
    m_configLista = cfg;
    m_listaAberta = true;
    mostraLista();
}

// Rebuilds everything shown from m_parcelas, so it has to run after each change of the list's
// rows.
void TfrmArquivoRetornoImpWendal::mostraLista()
{
    // Removing the rows, rather than clearing the model, keeps the column headers set up in the
    // constructor.
    m_modelo->removeRows(0, m_modelo->rowCount());
    Currency total;
    const QColor lilas(237, 233, 237);
    int linha = 0;
    for (const ParcelaPagaWendal& p : m_parcelas) {
        const QList<QStandardItem*> itens{
            itemRetorno(p.temAcordo ? QString::number(p.codAcordo) : QString()), itemRetorno(p.nome),
            itemRetorno(p.numeroParcelaPaga), itemRetorno(p.totalParcelasAcordadas), itemRetorno(dataGrade(p.dtBaixa)),
            itemRetorno(dataGrade(p.dtConcil)), itemRetorno(dataGrade(p.dataVencimento)), itemRetorno(p.valorDebito.toBr()),
            itemRetorno(p.vlpg.toBr()), itemRetorno(p.jurosParcela.toBr()), itemRetorno(p.valor.toBr()),
            itemRetorno(p.descontoKeltra.toBr()), itemRetorno(p.custasProcessuaisKeltra.toBr()), itemRetorno(p.jurosTot.toBr()),
            itemRetorno(p.numDocOr)};
        // Stripes follow the row counter: rows 0 and 2 are white, rows 1 and 3 lilac.
        for (QStandardItem* i : itens) i->setData(linha % 2 ? lilas : QColor(Qt::white), Qt::BackgroundRole);
        m_modelo->appendRow(itens);
        // The total adds the "Valor" column, not "Vl.Pago": rows with valor 100.00 and 50.50 give
        // 150.50 whatever vlpg holds. The sum stays in Currency and becomes a double only for
        // formatting.
        total += p.valor;
        ++linha;
    }
    lblValorTotal->setText(core::FormataDecimais(2, true, total.toDouble()));
    lblQuantidade->setText(QString::number(m_parcelas.size()));
    const bool tem = !m_parcelas.empty();
    btnGerarArquivo->setEnabled(tem);
    Btn_Excel->setEnabled(tem);
}

// Asks for a path, generates the file from the kept list and shows the message that the generator
// returned, in a dialog matching the result type.
void TfrmArquivoRetornoImpWendal::btnGerarArquivoClick()
{
    ConfigRetornoWendal cfg;
    // Called for its check and its warning; the generation below uses m_configLista, not this cfg.
    if (!configEscolhida(cfg)) return;
    if (!m_listaAberta || m_parcelas.empty()) {
        ui::information(rs("Não há registros para exportação."));
        return;
    }
    const QString proposto = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(NomeArquivoRetornoWendal(periodo(), m_configLista.unidadeNegocio));
    QString caminho = ui::prompts().saveFile(rs("Salvar arquivo de retorno"), proposto, rs("Arquivo de retorno (*.ret)"));
    // An empty path means the user cancelled, and nothing has been written or marked yet.
    if (caminho.isEmpty()) return;
    if (!caminho.contains(QLatin1Char('.'))) caminho += rs(".ret");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoRetornoWendal r =
        GeraArquivoRetornoWendal(core::database(), caminho, m_configLista, m_parcelas, m_relogio->now().date());
    QApplication::restoreOverrideCursor();
    using Tipo = ResultadoRetornoWendal::Tipo;
    if (r.tipo == Tipo::Sucesso || r.tipo == Tipo::Informacao) {
        // Only Sucesso marks the rows in memory as exported, keeping the list in step without a
        // new search; Informacao shows its message and leaves the flags alone.
        if (r.tipo == Tipo::Sucesso)
            for (ParcelaPagaWendal& p : m_parcelas) p.exportado = true;
        ui::information(r.mensagem);
    } else if (r.tipo == Tipo::Aviso) {
        ui::warning(r.mensagem);
    } else {
        ui::error(r.mensagem);
    }
}

// Exports what the grid holds; the button is enabled only while the list has rows, and a cancelled
// prompt ends here without output.
void TfrmArquivoRetornoImpWendal::Btn_ExcelClick()
{
    const QString proposto = QDir(QCoreApplication::applicationDirPath()).filePath(rs("Export_Acordo_Wendal.xlsx"));
    const QString caminho = ui::prompts().saveFile(rs("Exportar Dados"), proposto, rs("Excel (*.xlsx)"));
    if (caminho.isEmpty()) return;
    ui_common::exportGrid(cxGrid, caminho, ui_common::ExportFormat::Xlsx);
}

} // namespace lavrix::case_intake
