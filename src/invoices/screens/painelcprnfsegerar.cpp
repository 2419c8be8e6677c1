/*
 * Shows the receivables from which an NFS-e will be generated and lets the user shape the service
 * text of each one. carrega has to come first: it keeps a copy of the receivables and fills both
 * lists, and the descriptions and exchange values are then written over those cells. From there
 * the grids hold the working data, and itens() reads their text back to build the result. The kept
 * copy still answers for the currency and the observations as they were loaded. Editing swaps the
 * item list for a text box, and the visibility of the save button records which of the two is
 * active.
 */
#include "invoices/screens/painelcprnfsegerar.h"

#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::invoices {

using text::s;

namespace {
// Columns of the receivable list and of the item list.
enum ColunaCPRGerar { cgId, cgDoc, cgCliente, cgVencimento, cgValor, cgStatus, cgMoeda, cgDataCambio, cgValorCambio };
// In both lists the identifier must stay in column 0, because linhaDoId searches there. The order
// must also match the header labels given in the constructor.
enum ColunaItemGerar { igId, igDoc, igValor, igDescricao, igTipoLan };

// Cells cannot be typed into, so their text changes only through the panel's code. Single
// selection fits the handlers, which work on one current row.
QTableWidget* tabelaGerarNFSe(QWidget* pai, const char* nome, const QStringList& colunas)
{
    auto* t = new QTableWidget(0, int(colunas.size()), pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setHorizontalHeaderLabels(colunas);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setMinimumHeight(110);
    return t;
}

void celulaGerarNFSe(QTableWidget* t, int linha, int coluna, const QString& texto)
{
    // Raising the row count creates no cell objects, so a new row has none until its first write.
    // Later writes reuse the cell; the table owns it once it is set.
    QTableWidgetItem* i = t->item(linha, coluna);
    if (!i) t->setItem(linha, coluna, i = new QTableWidgetItem);
    i->setText(texto);
}

QString textoCelulaGerar(const QTableWidget* t, int linha, int coluna)
{
    // A cell that was never written reads as empty text, so callers need no check of their own.
    const QTableWidgetItem* i = t->item(linha, coluna);
    return i ? i->text() : QString();
}
} // namespace

// The observation box belongs to the surrounding screen and is only pointed to here;
// importarObsNotaClick appends to it, so it must outlive the panel's use.
PainelCPRNFSeGerar::PainelCPRNFSeGerar(QPlainTextEdit* observacaoNota, QWidget* parent)
    : QWidget(parent), m_obsNota(observacaoNota)
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pcListas = new QTabWidget(this);
    pcListas->setObjectName(s("pcListas"));
    gridBoleto = tabelaGerarNFSe(this, "gridBoleto", {s("ID Boleto"), s("Nosso Número"), s("Valor")});
    gridCPR = tabelaGerarNFSe(this, "gridCPR",
                              {s("ID"), s("Número Doc"), s("Cliente"), s("Data Vencimento"), s("Valor"), s("Status"),
                               s("Moeda"), s("Data Câmbio"), s("Valor Câmbio")});
    // The exchange columns stay hidden until aplicaCambio has something to show in them.
    for (int c : {cgMoeda, cgDataCambio, cgValorCambio}) gridCPR->setColumnHidden(c, true);
    pcListas->addTab(gridBoleto, s("Boleto"));
    pcListas->addTab(gridCPR, s("Lista de CPR"));
    raiz->addWidget(pcListas);

    raiz->addWidget(new QLabel(s("Discriminação do serviço ( CPR )"), this));
    gridItens = tabelaGerarNFSe(this, "gridItens", {s("ID"), s("Nº Doc"), s("Valor"), s("Descrição"), s("Tipolan")});
    // Hidden from the user but still read: aplicaDescricoes and tiposLan take the entry type from
    // this column.
    gridItens->setColumnHidden(igTipoLan, true);
    raiz->addWidget(gridItens);
    memItem = new QPlainTextEdit(this);
    memItem->setObjectName(s("memItem"));
    memItem->setVisible(false);
    raiz->addWidget(memItem);
    auto* botoes = new QHBoxLayout;
    btnEditar = ui_common::botao(this, "btnEditar", s("Editar"));
    btnImportarObs = ui_common::botao(this, "btnImportarObs", s("Importar observação da CPR"));
    btnSalvarItem = ui_common::botao(this, "btnSalvarItem", s("Salvar"));
    // The hidden save button is the starting state that TrataBotoesCPRObs relies on: hidden means
    // that no item is being edited.
    btnSalvarItem->setVisible(false);
    btnImportarObsNota = ui_common::botao(this, "btnImportarObsNota", s("Importar as observação das CPR"));
    btnLimparDescricao = ui_common::botao(this, "btnLimparDescricao", s("Limpar descrição do serviço"));
    for (QPushButton* b : {btnEditar, btnImportarObs, btnSalvarItem, btnImportarObsNota, btnLimparDescricao}) botoes->addWidget(b);
    botoes->addStretch();
    raiz->addLayout(botoes);

    ui::conecta(btnEditar, &QPushButton::clicked, this, [this] { editarClick(); });
    ui::conecta(btnSalvarItem, &QPushButton::clicked, this, [this] { salvarClick(); });
    ui::conecta(btnImportarObs, &QPushButton::clicked, this, [this] { importarObsClick(); });
    ui::conecta(btnImportarObsNota, &QPushButton::clicked, this, [this] { importarObsNotaClick(); });
    ui::conecta(btnLimparDescricao, &QPushButton::clicked, this, [this] { limparClick(); });
}

void PainelCPRNFSeGerar::carrega(const AberturaNFSe& a, bool semTipoLan)
{
    // The copy outlives the opening data and later supplies observations and original currencies,
    // which the grids do not hold in that form.
    m_cprs = a.cprs;
    // Index 0 is the slip tab, since it is added first in the constructor.
    pcListas->setTabVisible(0, a.boleto.has_value());
    // Emptied first, so that a slip from an earlier load does not remain when this opening has
    // none.
    gridBoleto->setRowCount(0);
    if (a.boleto) {
        gridBoleto->setRowCount(1);
        celulaGerarNFSe(gridBoleto, 0, 0, QString::number(a.boleto->codigo));
        celulaGerarNFSe(gridBoleto, 0, 1, a.boleto->nossoNumero);
        celulaGerarNFSe(gridBoleto, 0, 2, TextoValorNFSe(a.boleto->valorLiquido));
    }
    pcListas->setCurrentWidget(gridCPR);
    // Both lists get one row per receivable in the same order, so an identifier present in one is
    // present in the other. itens() depends on that.
    gridCPR->setRowCount(int(m_cprs.size()));
    gridItens->setRowCount(int(m_cprs.size()));
    for (int i = 0; i < int(m_cprs.size()); ++i) {
        const CPRGeracaoNFSe& c = m_cprs[size_t(i)];
        const QString id = QString::number(c.id);
        celulaGerarNFSe(gridCPR, i, cgId, id);
        celulaGerarNFSe(gridCPR, i, cgDoc, c.numDoc);
        celulaGerarNFSe(gridCPR, i, cgCliente, c.nomeCliente);
        celulaGerarNFSe(gridCPR, i, cgVencimento, c.vencimento.date().toString(s("dd/MM/yyyy")));
        celulaGerarNFSe(gridCPR, i, cgValor, TextoValorNFSe(c.valor));
        celulaGerarNFSe(gridCPR, i, cgStatus, LegendaStatusCPRNFSe(c.status));
        celulaGerarNFSe(gridCPR, i, cgMoeda, c.moeda);
        // Cells are reused on a second load, so exchange data from an earlier conversion has to be
        // blanked explicitly.
        celulaGerarNFSe(gridCPR, i, cgDataCambio, QString());
        celulaGerarNFSe(gridCPR, i, cgValorCambio, QString());
        celulaGerarNFSe(gridItens, i, igId, id);
        celulaGerarNFSe(gridItens, i, igDoc, c.numDoc);
        celulaGerarNFSe(gridItens, i, igValor, TextoValorNFSe(c.valor));
        celulaGerarNFSe(gridItens, i, igDescricao, semTipoLan ? QString() : c.descricaoTipoLan);
        celulaGerarNFSe(gridItens, i, igTipoLan, c.tipoLan);
    }
    gridCPR->resizeColumnsToContents();
}

void PainelCPRNFSeGerar::aplicaDescricoes(const QString& unidade)
{
    db::Database db = core::database();
    for (int i = 0; i < gridItens->rowCount(); ++i) {
        // The value comes from the item list as it stands now, so after aplicaCambio the text is
        // built from the converted value. An empty answer keeps the description already there.
        const QString descricao = DescricaoServicoTipoLan(db, unidade, textoCelulaGerar(gridItens, i, igTipoLan),
                                                          ValorTextoNFSe(textoCelulaGerar(gridItens, i, igValor)));
        if (!descricao.isEmpty()) celulaGerarNFSe(gridItens, i, igDescricao, descricao);
    }
}

int PainelCPRNFSeGerar::linhaDoId(QTableWidget* grid, qint64 id) const
{
    // Identifiers are compared as decimal text, the form in which carrega wrote them. The result
    // is the first matching row, or -1 when there is none.
    for (int i = 0; i < grid->rowCount(); ++i)
        if (textoCelulaGerar(grid, i, 0) == QString::number(id)) return i;
    return -1;
}

void PainelCPRNFSeGerar::aplicaCambio(const TCambioNF& cambios)
{
    for (int c : {cgMoeda, cgDataCambio, cgValorCambio}) {
        gridCPR->setColumnHidden(c, false);
        gridCPR->setColumnWidth(c, 100);
    }
    for (const CambioNF& c : cambios) {
        // A conversion for an identifier that is not listed is skipped. The two lists are searched
        // separately, and the item list receives only the converted value.
        if (const int l = linhaDoId(gridCPR, c.cprIdent); l >= 0) {
            celulaGerarNFSe(gridCPR, l, cgValor, TextoValorNFSe(c.valor));
            celulaGerarNFSe(gridCPR, l, cgMoeda, c.moeda);
            celulaGerarNFSe(gridCPR, l, cgDataCambio, c.data.date().toString(s("dd/MM/yyyy")));
            celulaGerarNFSe(gridCPR, l, cgValorCambio, TextoValorNFSe(c.taxa));
        }
        if (const int l = linhaDoId(gridItens, c.cprIdent); l >= 0) celulaGerarNFSe(gridItens, l, igValor, TextoValorNFSe(c.valor));
    }
}

int PainelCPRNFSeGerar::quantidadeItens() const { return gridItens->rowCount(); }

QStringList PainelCPRNFSeGerar::tiposLan() const
{
    // One entry per row in list order, repeats included: two receivables of the same entry type
    // give it twice.
    QStringList r;
    for (int i = 0; i < gridItens->rowCount(); ++i) r << textoCelulaGerar(gridItens, i, igTipoLan);
    return r;
}

bool PainelCPRNFSeGerar::temMoedaEstrangeira() const
{
    // Looks at the currencies as loaded, not at the grid, so a conversion does not change the
    // answer. Anything other than exactly R$ counts as foreign, an empty currency included.
    for (const CPRGeracaoNFSe& c : m_cprs)
        if (c.moeda != QLatin1String("R$")) return true;
    return false;
}

std::vector<ItemGeracaoNFSe> PainelCPRNFSeGerar::itens() const
{
    std::vector<ItemGeracaoNFSe> r;
    for (int i = 0; i < gridItens->rowCount(); ++i) {
        ItemGeracaoNFSe item;
        item.cprIdent = textoCelulaGerar(gridItens, i, igId).toLongLong();
        item.descricao = textoCelulaGerar(gridItens, i, igDescricao);
        // The receivable is matched by identifier, and value, currency, date and rate come from
        // its row; the item row supplies only the identifier and the description.
        const int l = linhaDoId(gridCPR, item.cprIdent);
        item.valor = ValorTextoNFSe(textoCelulaGerar(gridCPR, l, cgValor));
        item.moeda = textoCelulaGerar(gridCPR, l, cgMoeda);
        // Without a conversion the cell is empty and parses to an invalid date, so dataCambio
        // keeps its default. A valid date is taken at midnight.
        const QDate data = QDate::fromString(textoCelulaGerar(gridCPR, l, cgDataCambio), s("dd/MM/yyyy"));
        if (data.isValid()) item.dataCambio = QDateTime(data, QTime(0, 0));
        // Read back from the displayed text, so the rate carries no more digits than aplicaCambio
        // wrote.
        item.taxaCambio = ValorTextoNFSe(textoCelulaGerar(gridCPR, l, cgValorCambio));
        r.push_back(item);
    }
    return r;
}

QString PainelCPRNFSeGerar::obsDoCPR(qint64 id) const
{
    for (const CPRGeracaoNFSe& c : m_cprs)
        if (c.id == id) return c.obs;
    return {};
}

void PainelCPRNFSeGerar::TrataBotoesCPRObs()
{
    // Each call flips the mode: a hidden save button means editing starts now, a shown one means
    // it ends. It must therefore run exactly once per switch. isHidden() is used because
    // isVisible() would also be false while a parent is not shown.
    const bool editando = btnSalvarItem->isHidden();
    btnEditar->setEnabled(!editando);
    btnImportarObs->setEnabled(!editando);
    btnSalvarItem->setVisible(editando);
}

void PainelCPRNFSeGerar::editarClick()
{
    const int l = gridItens->currentRow();
    if (l < 0) return;
    // The row is remembered because the text box replaces the grid until the save, which writes
    // back to this row.
    m_linhaEditada = l;
    memItem->setPlainText(TextoItemParaEditor(textoCelulaGerar(gridItens, l, igDescricao)));
    gridItens->setVisible(false);
    memItem->setVisible(true);
    TrataBotoesCPRObs();
}

void PainelCPRNFSeGerar::salvarClick()
{
    // Without a remembered row the text is dropped and only the display switches back. The index
    // is reset afterwards so that a later call cannot write into an old row.
    if (m_linhaEditada >= 0) celulaGerarNFSe(gridItens, m_linhaEditada, igDescricao, TextoEditorParaItem(memItem->toPlainText()));
    m_linhaEditada = -1;
    memItem->setVisible(false);
    gridItens->setVisible(true);
    TrataBotoesCPRObs();
}

void PainelCPRNFSeGerar::importarObsClick()
{
    const int l = gridItens->currentRow();
    if (l < 0) {
        ui::warning(s("Favor selecionar a CPR que deseja inserir o campo observação !"));
        return;
    }
    if (!ui::confirm(s("Deseja importar o campo observação da CPR para a nota fiscal ?"), s("** ATENÇÃO **"))) return;
    const QString obs = obsDoCPR(textoCelulaGerar(gridItens, l, igId).toLongLong());
    // The observation goes below the existing text, and the joined text then takes the same
    // conversion as text from the editor. Importing twice adds it twice.
    celulaGerarNFSe(gridItens, l, igDescricao, TextoEditorParaItem(textoCelulaGerar(gridItens, l, igDescricao) + s("\n") + obs));
}

void PainelCPRNFSeGerar::importarObsNotaClick()
{
    if (m_cprs.empty()) {
        ui::warning(s("Não foi encontrado as CPR(s) para realizar a importação !"));
        return;
    }
    if (!ui::confirm(s("Deseja importar o campo observação da CPR para o campo \"Observação da Nota Fiscal\" ?"),
                     s("** ATENÇÃO **")))
        return;
    // Appends the observations in load order, each as a new paragraph, and keeps what the user had
    // already written in the box.
    for (const CPRGeracaoNFSe& c : m_cprs) m_obsNota->appendPlainText(c.obs);
}

void PainelCPRNFSeGerar::limparClick()
{
    const int l = gridItens->currentRow();
    if (l < 0) return;
    if (!ui::confirm(s("Deseja limpar a descrição do serviço selecionado ?"), s("Limpar"), ui::PromptKind::Warning)) return;
    // Clears only the displayed description, which is what itens() reads; the kept receivable and
    // its observation remain and can be imported again.
    celulaGerarNFSe(gridItens, l, igDescricao, QString());
}

} // namespace lavrix::invoices
