/*
 * Builds the tabs that show one payable or receivable record and controls which of its fields may
 * be typed into. The constructor lays out the pages through pagina, campo and lista, which file
 * forms, edits and lists in maps; the edits and lists are keyed by lower-case column name. Later
 * calls find controls by column through those maps, to lock them, tag them, find their captions or
 * put a button beside them. Two lookup lists get their rows only when ligaListas is called, and
 * the weekday labels change only when MostraDiaSemanaDatas is called.
 */
#include "payables/screens/painelregistrocpr.h"

#include "payables/rules/exibicaocpr.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/listarestrita.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

// cpr must be non-null and outlive the panel, since later methods call into m_cpr. The order of
// the calls below is also the order of the tabs and, through form(), decides the column each field
// falls in.
PainelRegistroCPR::PainelRegistroCPR(db::RecordSet* cpr, db::RecordSet* baixas, QWidget* parent)
    : QTabWidget(parent), m_cpr(cpr), m_baixas(baixas)
{
    setObjectName(s("PageControl2"));

    tsConta = pagina("tsConta", s("Conta"));
    campos(tsConta, {
        {"DBEditTipodoc", "Tipo Doc.", "Tipodoc"},
        {"DBEditNumdoc", "Número", "Numdoc"},
        {"DBEditCliente", "Cliente/Fornecedor", "Cliente"},
        {"DBEditCliFor", "Nome", "CliFor"},
        {"DBEditTipolan", "Tipo de Lançamento", "Tipolan"},
        {"DBEditCentro", "Setor de Custo", "Centro"},
        {"DBEditValorOr", "Valor Bruto", "Valor_Or"},
        {"DBEditDesconto", "Desconto (%)", "Desconto"},
        {"DBEditValor", "Valor Liberado", "Valor"},
        {"dbEdtValorFatura", "Valor da Fatura", "ValorFatura"},
        {"dbEdtDescontoComercial", "Desconto Comercial", "DescontoComercial"},
        {"DBEditMoeda", "Moeda", "Moeda"},
        {"DBEditAceite", "Competência", "Dt_aceite"},
    });
    // Does by hand what campo does, because the field cell holds a layout with the edit and its
    // weekday label. The edit still has to go into m_edits, or locking and format tags would miss
    // it. The label comes back through dia.
    auto comDia = [&](const char* nome, const char* rotuloDia, const QString& rotulo, const QString& coluna, QLabel*& dia) {
        auto* linha = new QHBoxLayout;
        auto* e = new QLineEdit(tsConta);
        e->setObjectName(s(nome));
        e->setReadOnly(true);
        db::bindEdit(e, m_cpr, coluna);
        m_edits.insert(coluna.toLower(), e);
        linha->addWidget(e, 1);
        dia = new QLabel(tsConta);
        dia->setObjectName(s(rotuloDia));
        // Reserves room for a weekday text so that the edit keeps its width when the label goes
        // from empty to filled.
        dia->setMinimumWidth(dia->fontMetrics().horizontalAdvance(s("(Segunda)")) + 4);
        linha->addWidget(dia);
        form(tsConta)->addRow(rotulo, linha);
        return e;
    };
    DBEditVencim = comDia("DBEditVencim", "lblDiaVencim", s("Vencimento"), s("Dt_Vencim"), lblDiaVencim);
    DBEditProgr = comDia("DBEditProgr", "lblDiaProgr", s("Programação"), s("Dt_Progr"), lblDiaProgr);
    // The unit from the data module's list of units (by description); while
    // it is open it offers only the active ones.
    DBLookupComboBox5 = lista(tsConta, "DBLookupComboBox5", s("Unidade"), s("Unidade"));
    campos(tsConta, {
        {"DBEditContrato", "Contrato", "Contrato"},
    });
    // Takes the contract's description from defineDescricaoContrato, not from the record. Thirteen
    // fields, two dates and the unit come before "Contrato", so that field is the ninth row on the
    // left and this label the ninth on the right, side by side. One more field placed earlier on
    // this page would swap the sides.
    lblContrato = new QLabel(tsConta);
    lblContrato->setObjectName(s("lblContrato"));
    lblContrato->setWordWrap(true);
    form(tsConta)->addRow(QString(), lblContrato);

    tsComplemento = pagina("tsComplemento", s("Complemento"));
    campos(tsComplemento, {
        {"DBEditTipodocOr", "Tipo Doc. Origem", "TipodocOr"},
        {"DBEditNumDocOr", "Doc. Origem", "NumDocOr"},
        {"DBEditNumNf", "Nota Fiscal", "NumNf"},
        {"DBEditNFSE", "NFS-e", "NFSE"},
        {"DBEditProcesso", "Processo", "numprocesso"},
        {"DBEditClienteServico", "Serviço prestado para:", "cliente_servico"},
        {"DBEditPortador", "Banco/Caixa", "Portador"},
        {"DBEditRepr", "Representante", "Repr"},
        {"DBEditProjeto", "Projeto", "DescProj"},
    });
    // The client's identifier account: while open, only the active accounts
    // of the record's client.
    DBLookupComboBox3 = lista(tsComplemento, "DBLookupComboBox3", s("Conta Cliente"), s("PRConta"));
    DBEditPasta = campo(tsComplemento, "DBEditPasta", s("Pasta"), s("Codigo_Comp"));
    // The caption is kept together with the edit because definePastaVisivel has to hide both.
    // Asking right after the field is added works because the edit still sits directly in its row.
    lblPasta = rotulo(tsComplemento, DBEditPasta);
    lblPasta->setObjectName(s("lblPasta"));
    // The memo is not a line edit and stays out of m_edits, so defineEdicao locks it by name under
    // its own flag.
    DBMemoObs = new QPlainTextEdit(tsComplemento);
    DBMemoObs->setObjectName(s("DBMemoObs"));
    DBMemoObs->setReadOnly(true);
    DBMemoObs->setMaximumHeight(60);
    db::bindMemo(DBMemoObs, m_cpr, s("Obs"));
    form(tsComplemento)->addRow(s("Observação"), DBMemoObs);

    tsLiberacao = pagina("tsLiberacao", s("Liberação"));
    lblStatus = new QLabel(tsLiberacao);
    lblStatus->setObjectName(s("lblStatus"));
    db::bindLabel(lblStatus, m_cpr, s("StatusNome"));
    form(tsLiberacao)->addRow(s("Status"), lblStatus);
    campo(tsLiberacao, "DBEditSubStatus", s("Substatus"), s("SubStatusCPR"));
    Autoriz = campo(tsLiberacao, "Autoriz", s("Autorização"), s("Autoriz"));
    lblAutoriz = rotulo(tsLiberacao, Autoriz);
    lblAutoriz->setObjectName(s("lblAutoriz"));
    campo(tsLiberacao, "DBEditDigit", s("Digitação"), s("Dt_Digit"));
    auto* historico = new QPlainTextEdit(tsLiberacao);
    historico->setObjectName(s("DBMemoHistorico"));
    historico->setReadOnly(true);
    db::bindMemo(historico, m_cpr, s("Historico"));
    form(tsLiberacao)->addRow(s("Histórico"), historico);

    // Built without pagina because the grid needs the full width under its two fields. The page
    // therefore has no entry in m_forms, and form, rotulo, rotuloDe and poeAoLado cannot reach its
    // controls.
    tsBaixa = new QWidget(this);
    tsBaixa->setObjectName(s("tsBaixa"));
    auto* vb = new QVBoxLayout(tsBaixa);
    auto* fb = new QFormLayout;
    vb->addLayout(fb);
    auto* pago = new QLineEdit(tsBaixa);
    pago->setObjectName(s("DBEditValorPg"));
    pago->setReadOnly(true);
    db::bindEdit(pago, m_cpr, s("Valor_pg"));
    fb->addRow(s("Valor Pago"), pago);
    auto* dtBaixa = new QLineEdit(tsBaixa);
    dtBaixa->setObjectName(s("DBEditDtBaixa"));
    dtBaixa->setReadOnly(true);
    db::bindEdit(dtBaixa, m_cpr, s("DataBaixa"));
    fb->addRow(s("Data Baixa"), dtBaixa);
    cxGridBaixaCPR = new ui_common::Grid(tsBaixa);
    cxGridBaixaCPR->setObjectName(s("cxGridBaixaCPR"));
    ui_common::bindGrid(cxGridBaixaCPR, m_baixas,
                        {{s("Tipodoc"), s("Tipo Doc"), 60},
                         {s("Numdoc"), s("Nº Doc."), 80},
                         {s("Dt_baixa"), s("Data Baixa"), 80},
                         {s("DT_Concil"), s("Data Concil."), 80},
                         {s("moeda"), s("Moeda"), 50},
                         {s("Valor"), s("Valor"), 90},
                         {s("PortadorDescricao"), s("Portador"), 150},
                         {s("TipoLan_ext"), s("Tipo Lançamento"), 150}});
    vb->addWidget(cxGridBaixaCPR, 1);
    addTab(tsBaixa, s("Baixa"));

    tsControle = pagina("tsControle", s("Controle"));
    campos(tsControle, {
        {"DBEditIrrf", "IRRF", "Irrf"},
        {"DBEditCSLL", "CSLL", "CSLL"},
        {"DBEditCOFINS", "COFINS", "COFINS"},
        {"DBEditPIS", "PIS", "PIS"},
        {"DBEditISS", "ISS", "ISS"},
        {"DBEditINSS", "INSS", "INSS"},
        {"DBEditTotRetido", "Tot.Retido", "Tot_Retido"},
        {"DBEditRateado", "Rateado", "Rateado"},
    });

    tsCobranca = pagina("tsCobranca", s("Cobrança"));
    campos(tsCobranca, {
        {"DBEditBoleto", "ID Boleto", "codigo_boleto"},
        {"DBEditBoletoEmitido", "Boleto Emitido", "BoletoEmitido"},
        {"DBEditNossoNumero", "Nosso Número", "nossonumero"},
        {"DBEditNumeroBanco", "Número no Banco", "NumeroBanco"},
        {"DBEditBordero", "Borderô", "Bordero"},
        {"DBEditCodigoBarras", "Código de Barras", "codigo_barras"},
        {"DBEditPagFor", "Status Envio PagFor", "StatusEnvioPagFor"},
    });
    // Has to come last: it looks the edits up by column, and a field not yet created would be
    // skipped without notice.
    marcaFormatos();
}

// Makes a tab with two form layouts side by side and files them in m_forms. Fields can be added
// only after that, because form() on a page that is not in the map would hand back a null layout.
QWidget* PainelRegistroCPR::pagina(const char* nome, const QString& titulo)
{
    auto* p = new QWidget(this);
    p->setObjectName(s(nome));
    auto* colunas = new QHBoxLayout(p);
    QPair<QFormLayout*, QFormLayout*> par;
    for (QFormLayout** f : {&par.first, &par.second}) {
        *f = new QFormLayout;
        (*f)->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        colunas->addLayout(*f, 1);
    }
    m_forms.insert(p, par);
    addTab(p, titulo);
    return p;
}

// Picks the shorter column, and the left one on a tie, so fields go left, right, left, right. With
// 3 rows on the left and 2 on the right the next goes right; at 3 and 3 it goes left.
QFormLayout* PainelRegistroCPR::form(QWidget* pagina) const
{
    const auto par = m_forms.value(pagina);
    return par.second->rowCount() < par.first->rowCount() ? par.second : par.first;
}

// Finds the caption of a field that is the row's own widget, in either column. A field inside a
// nested layout, such as the dates, gives null here; rotuloDe handles those.
QLabel* PainelRegistroCPR::rotulo(QWidget* pagina, QWidget* campo) const
{
    const auto par = m_forms.value(pagina);
    QWidget* r = par.first->labelForField(campo);
    if (!r) r = par.second->labelForField(campo);
    return qobject_cast<QLabel*>(r);
}

void PainelRegistroCPR::campos(QWidget* pagina, std::initializer_list<CampoRegistroCPR> lista)
{
    // Captions hold accented text and are decoded as UTF-8, while column names are plain ASCII,
    // for which Latin-1 is enough.
    for (const CampoRegistroCPR& c : lista) campo(pagina, c.nome, QString::fromUtf8(c.rotulo), QString::fromLatin1(c.coluna));
}

// Adds a bound edit, read-only at first, in the shorter column. The key is lower-cased because
// column names come in mixed case; a second field for the same column on any page would replace
// the first in m_edits.
QLineEdit* PainelRegistroCPR::campo(QWidget* pagina, const char* nome, const QString& rotulo, const QString& coluna)
{
    auto* e = new QLineEdit(pagina);
    e->setObjectName(s(nome));
    e->setReadOnly(true);
    db::bindEdit(e, m_cpr, coluna);
    form(pagina)->addRow(rotulo, e);
    m_edits.insert(coluna.toLower(), e);
    return e;
}

// Only places and registers the list. Its rows come from a record set that the panel receives
// later, in ligaListas.
ui_common::ListaRestrita* PainelRegistroCPR::lista(QWidget* pagina, const char* nome, const QString& rotulo,
                                                   const QString& coluna)
{
    auto* l = new ui_common::ListaRestrita(pagina);
    l->setObjectName(s(nome));
    form(pagina)->addRow(rotulo, l);
    m_listas.insert(coluna.toLower(), l);
    return l;
}

// Either set may be null, which leaves its list unbound. The filters keep plain pointers to the
// sets, so these must stay alive as long as the lists can be opened.
void PainelRegistroCPR::ligaListas(db::RecordSet* unidades, db::RecordSet* contas)
{
    if (unidades) {
        db::bindLookupCombo(DBLookupComboBox5, m_cpr, s("Unidade"), unidades, s("Codigo"), s("Descricao"));
        // Keeps the units whose "inativo" is 0; an empty value also converts to 0 and counts as
        // active. The row check comes first so that a row number beyond the set is refused before
        // it is read.
        DBLookupComboBox5->setFiltro([unidades](int linha) {
            return linha < unidades->recordCount() && unidades->valueAt(linha, s("inativo")).toInt() == 0;
        });
    }
    if (contas) {
        db::bindLookupCombo(DBLookupComboBox3, m_cpr, s("PRConta"), contas, s("Codigo"), s("Codigo"));
        // The client is read each time the filter runs, so the choice follows the current record
        // without binding again. With no client every account passes, inactive ones too. For
        // client "10", a row with Cliente "10 " and Ativo "s" passes, since both are trimmed and
        // the flag is upper-cased.
        DBLookupComboBox3->setFiltro([this, contas](int linha) {
            const QString cliente = m_cpr->isActive() ? m_cpr->value(s("Cliente")).toString().trimmed() : QString();
            if (cliente.isEmpty()) return true;
            return linha < contas->recordCount() && contas->valueAt(linha, s("Cliente")).toString().trimmed() == cliente &&
                   contas->valueAt(linha, s("Ativo")).toString().trimmed().toUpper() == QLatin1String("S");
        });
    }
}

namespace {
// The columns the user types in a record; the rest are shown only.
const char* const kColunasEditaveisCpr[] = {
    "Tipodoc", "Numdoc",   "Cliente",  "Tipolan",     "Centro",          "Valor_Or", "Desconto", "Valor",
    "Moeda",   "Dt_aceite", "Dt_Vencim", "Dt_Progr",  "Unidade",         "Contrato", "TipodocOr", "NumDocOr",
    "NumNf",   "numprocesso", "cliente_servico", "PRConta", "Portador", "Repr",     "Codigo_Comp", "Autoriz",
    "Bordero", "codigo_barras", "ValorFatura", "DescontoComercial"};
// Kept apart from the typed columns because defineEdicao opens the retentions under a flag of
// their own.
const char* const kColunasRetencaoCpr[] = {"Irrf", "CSLL", "COFINS", "PIS", "ISS", "INSS"};
} // namespace

// Sets the "tag" property to 547 on the dates and 545 on the amounts and percentages. Putting a
// new column on a tab is not enough: it needs its name here for the format and in one of the
// column lists above for editing.
void PainelRegistroCPR::marcaFormatos()
{
    // The screen's decoration gives them their masks, keys and exits.
    for (const char* c : {"Dt_aceite", "Dt_Vencim", "Dt_Progr"})
        if (QLineEdit* e = edit(QString::fromLatin1(c))) e->setProperty("tag", 547);
    for (const char* c : {"Valor_Or", "Desconto", "Valor", "ValorFatura", "DescontoComercial", "Irrf", "CSLL", "COFINS",
                          "PIS", "ISS", "INSS"})
        if (QLineEdit* e = edit(QString::fromLatin1(c))) e->setProperty("tag", 545);
}

// The three flags are independent: defineEdicao(false, true, false) leaves just the notes open.
// "Unidade" and "PRConta" are in the column list but are shown by combos, so no line edit answers
// for them and m_listas covers them instead.
void PainelRegistroCPR::defineEdicao(bool dados, bool obs, bool retencoes)
{
    // Locked, not only read-only: the bound edits would open again on the
    // record's next move, and one keystroke would start an edit of a record
    // the screen does not let the user change.
    for (const char* c : kColunasEditaveisCpr)
        if (QLineEdit* e = edit(QString::fromLatin1(c))) db::FieldLink::setLocked(e, !dados);
    for (const char* c : kColunasRetencaoCpr)
        if (QLineEdit* e = edit(QString::fromLatin1(c))) db::FieldLink::setLocked(e, !retencoes);
    // A list only offers its rows while the record may be typed into.
    for (QComboBox* l : m_listas) l->setEnabled(dados);
    db::FieldLink::setLocked(DBMemoObs, !obs);
}

namespace {
// The row of a form that holds the widget, alone or in the row's own layout; -1 when none.
int linhaDoCampoCpr(QFormLayout* f, QWidget* w)
{
    for (int i = 0; i < f->rowCount(); ++i) {
        QLayoutItem* item = f->itemAt(i, QFormLayout::FieldRole);
        // The second test serves rows whose field is a layout: for "Dt_Vencim" the item has no
        // widget, and the edit is found among the direct children of its horizontal layout.
        if (item && (item->widget() == w || (item->layout() && item->layout()->indexOf(w) >= 0))) return i;
    }
    return -1;
}
} // namespace

// Gives the line edit or the list that shows the column, or null when the panel has neither.
QWidget* PainelRegistroCPR::controle(const QString& coluna) const
{
    if (QLineEdit* e = edit(coluna)) return e;
    return m_listas.value(coluna.toLower());
}

// Searches both columns of every page, since the caller knows the column name but not its tab.
// Unlike rotulo it also finds captions of rows whose field is a layout. An unknown column ends the
// loop at once and gives null.
QLabel* PainelRegistroCPR::rotuloDe(const QString& coluna) const
{
    QWidget* e = controle(coluna);
    for (auto it = m_forms.cbegin(); e && it != m_forms.cend(); ++it) {
        for (QFormLayout* f : {it.value().first, it.value().second}) {
            const int linha = linhaDoCampoCpr(f, e);
            QLayoutItem* item = linha < 0 ? nullptr : f->itemAt(linha, QFormLayout::LabelRole);
            if (item) return qobject_cast<QLabel*>(item->widget());
        }
    }
    return nullptr;
}

// Puts a button to the right of a column's control. The column must be one that controle() finds,
// because its parent is used straight away; the button becomes a child of that same page.
void PainelRegistroCPR::poeAoLado(const QString& coluna, QWidget* b)
{
    QWidget* e = controle(coluna);
    b->setParent(e->parentWidget());
    for (auto it = m_forms.cbegin(); it != m_forms.cend(); ++it) {
        for (QFormLayout* f : {it.value().first, it.value().second}) {
            const int linha = linhaDoCampoCpr(f, e);
            if (linha < 0) continue;
            QLayoutItem* campo = f->itemAt(linha, QFormLayout::FieldRole);
            // The row already has a horizontal layout, as the dates do, or any field given a
            // button before; the new one goes at the end and the row stays as it is.
            if (auto* h = qobject_cast<QHBoxLayout*>(campo->layout())) {
                h->addWidget(b);
                return;
            }
            QLayoutItem* item = f->itemAt(linha, QFormLayout::LabelRole);
            // The caption is fetched before the row is taken out, because the layout item that
            // leads to it is deleted below.
            QWidget* legenda = item ? item->widget() : nullptr;
            // takeRow detaches the row without destroying its widgets, while removeRow would
            // delete the edit and its caption. Only the two layout items are freed; the same
            // widgets then go back at the same row number, so the order of the form is kept.
            const QFormLayout::TakeRowResult tirada = f->takeRow(linha);
            delete tirada.labelItem;
            delete tirada.fieldItem;
            auto* h = new QHBoxLayout;
            h->addWidget(e, 1);
            h->addWidget(b);
            f->insertRow(linha, legenda, h);
            // The form has just been rebuilt and the control sits in one row only, so the search
            // ends here.
            return;
        }
    }
}

// These labels are not bound to the record, so this must be called after the record moves or a
// date changes. A closed or empty set clears both, or the weekday of the earlier record would
// remain.
void PainelRegistroCPR::MostraDiaSemanaDatas()
{
    const bool com = m_cpr->isActive() && !m_cpr->isEmpty();
    lblDiaVencim->setText(com ? DiaSemanaCPR(m_cpr->value(s("Dt_Vencim")).toDate()) : QString());
    lblDiaProgr->setText(com ? DiaSemanaCPR(m_cpr->value(s("Dt_Progr")).toDate()) : QString());
}

// Caption and edit go together; hiding only the edit would leave the word "Pasta" next to nothing.
void PainelRegistroCPR::definePastaVisivel(bool visivel)
{
    lblPasta->setVisible(visivel);
    DBEditPasta->setVisible(visivel);
}

void PainelRegistroCPR::defineAutorizacaoVisivel(bool visivel)
{
    lblAutoriz->setVisible(visivel);
    Autoriz->setVisible(visivel);
}

// The label is not bound either, so the caller must pass a new text, or an empty one, whenever the
// contract shown changes.
void PainelRegistroCPR::defineDescricaoContrato(const QString& texto) { lblContrato->setText(texto); }

} // namespace lavrix::payables
