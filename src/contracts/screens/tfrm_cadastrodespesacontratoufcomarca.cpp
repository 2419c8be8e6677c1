/*
 * Edits the values of one contract expense by state or by city, with a base registry form
 * supplying the grid and the buttons. Inicia fixes the expense, and its id then filters the main
 * query and is stamped on new rows. Two city sets work side by side: one holds all cities and
 * names those in the grid, the other follows the state of the current row and feeds the city box.
 * Scrolling or a change of state passes through abreCidades, which reopens that second set when
 * the state differs. Column captions and order are applied again through the query's open and
 * reset events.
 */
#include "contracts/screens/tfrm_cadastrodespesacontratoufcomarca.h"

#include "contracts/data/ufcomarcacontrato.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace lavrix::contracts {

using ::lavrix::text::s;

TFrm_CadastroDespesaContratoUfComarca::TFrm_CadastroDespesaContratoUfComarca(QWidget* parent)
    : TfrmCadastroPadraoCx(parent)
{
    setObjectName(s("Frm_CadastroDespesaContratoUfComarca"));
    setWindowFlag(Qt::Window);
    Titulo = s("Vínculo UF\\ Comarca x Tipo de Debite");
    Tabela = s("Rirod_Desp_Contrato_Cidade");
    Chave = {s("DCC_Id")};
    const QString acesso = QString::fromLatin1(core::access::CodigosCadastro);
    AcessoGravar = AcessoInserir = AcessoApagar = AcessoEditar = AcessoOk = acesso;

    for (db::RecordSet* rs : {&m_cidades, &m_todasCidades}) {
        rs->setParent(this);
        rs->setDatabase(qryPadrao->database());
        rs->setReadOnly(true);
    }
    // Unfiltered on purpose: grid rows can hold cities of different states, and their names must
    // resolve whichever state the city box is filtered by.
    m_todasCidades.setSql(s("SELECT id, Cidade FROM Rirod_Capitais ORDER BY Cidade"));
    m_todasCidades.open();
    // With :uf = 'SP' this gives the cities of SP plus those with no state; with an empty :uf the
    // last condition holds for each row, so the whole table is listed.
    m_cidades.setSql(s("SELECT id, Cidade FROM Rirod_Capitais WHERE UF = :uf OR UF IS NULL OR UF = '' OR :uf = '' "
                       "ORDER BY Cidade"));
    m_cidades.setParam(s("uf"), QString());
    m_cidades.open();

    qryPadrao->setSql(s("SELECT DCC_Id, DCC_DCT_Id, UF, DCC_CPT_Id, Valor FROM Rirod_Desp_Contrato_Cidade "
                        "WHERE DCC_DCT_Id = :dct ORDER BY DCC_Id"));
    // Expense 0 is a placeholder until Inicia sets the real id and reopens the query.
    qryPadrao->setParam(s("dct"), 0);
    // Comarca is not a column of the table: it is computed from DCC_CPT_Id. A null city, or a
    // closed city set, gives an empty cell.
    qryPadrao->addLookupField(s("Comarca"), db::ColumnType::Text, s("DCC_CPT_Id"), [this](const QVariant& v) -> QVariant {
        if (v.isNull() || !m_todasCidades.isActive()) return {};
        return m_todasCidades.lookup(s("id"), {v}, s("Cidade"));
    });
    qryPadrao->afterInsert = [this](db::RecordSet& ds) { qryPadraoAfterInsert(ds); };
    qryPadrao->afterOpen = [this](db::RecordSet&) { rotulaColunas(); };
    // The city before the value, once the grid's model has taken the fields.
    connect(qryPadrao, &db::RecordSet::rowsReset, this, [this] { ordenaColunas(); });
    // The city list depends on the current row's state, so both ways it can change are covered:
    // moving to another row, and a new UF value in the same row.
    qryPadrao->afterScroll = [this](db::RecordSet&) { abreCidades(); };
    connect(qryPadrao, &db::RecordSet::fieldChanged, this, [this](db::Field* f) {
        if (f && f->name().compare(s("UF"), Qt::CaseInsensitive) == 0) abreCidades();
    });

    auto* grade = new QGridLayout(tbsDados);
    cbUF = new QComboBox(tbsDados);
    cbUF->setObjectName(s("cbUF"));
    // The blank first item carries a null value, so a row without a state has an entry to match.
    cbUF->addItem(QString(), QVariant());
    for (const QString& uf : dados::ufsCapitais(core::database())) cbUF->addItem(uf, uf);
    DBLCComarca = new QComboBox(tbsDados);
    DBLCComarca->setObjectName(s("DBLCComarca"));
    edtValor = new QLineEdit(tbsDados);
    edtValor->setObjectName(s("edtValor"));
    auto* limpaUF = new QToolButton(tbsDados);
    limpaUF->setObjectName(s("btnLimparUF"));
    limpaUF->setText(s("Limpar UF"));
    auto* limpaCidade = new QToolButton(tbsDados);
    limpaCidade->setObjectName(s("btnLimparComarca"));
    limpaCidade->setText(s("Limpar UF"));
    limpaCidade->setToolTip(s("Limpar a comarca"));
    grade->addWidget(new QLabel(s("UF"), tbsDados), 0, 0);
    grade->addWidget(cbUF, 0, 1);
    grade->addWidget(limpaUF, 0, 2);
    grade->addWidget(new QLabel(s("Comarca"), tbsDados), 1, 0);
    grade->addWidget(DBLCComarca, 1, 1);
    grade->addWidget(limpaCidade, 1, 2);
    grade->addWidget(new QLabel(s("Valor"), tbsDados), 2, 0);
    grade->addWidget(edtValor, 2, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(3, 1);

    db::bindComboBox(cbUF, qryPadrao, s("UF"));
    db::bindLookupCombo(DBLCComarca, qryPadrao, s("DCC_CPT_Id"), &m_cidades, s("id"), s("Cidade"));
    db::bindEdit(edtValor, qryPadrao, s("Valor"));
    ui::conecta(limpaUF, &QToolButton::clicked, this, [this] { LimparUFClick(false); });
    ui::conecta(limpaCidade, &QToolButton::clicked, this, [this] { LimparUFClick(true); });
    // Comes last because the query, its hooks and the bound controls have to exist before the base
    // form's own set-up runs.
    FormCreate();
}

// The parameter is changed while the query is closed, so that the reopening fetches the new
// expense's rows. The id is also kept for qryPadraoAfterInsert, so this call has to precede an
// insert.
void TFrm_CadastroDespesaContratoUfComarca::Inicia(int dctId)
{
    m_dctId = dctId;
    qryPadrao->close();
    qryPadrao->setParam(s("dct"), dctId);
    qryPadrao->open();
    HabilitaCamposPadrao();
}

void TFrm_CadastroDespesaContratoUfComarca::showEvent(QShowEvent* e)
{
    TfrmCadastroPadraoCx::showEvent(e);
    // Only the data tab: the rows are always those of the expense.
    const int pesquisa = pgcPadrao->indexOf(tbsPesquisa);
    // This runs at each show, but after the first one the page is gone and indexOf answers -1,
    // hence the test. removeTab takes the page out without deleting it.
    if (pesquisa >= 0) pgcPadrao->removeTab(pesquisa);
    pgcPadrao->setCurrentWidget(tbsDados);
}

// Runs after each opening of the query. Absent fields are skipped in the loop, but Valor is then
// fetched by fieldByName for its number format, so the query must keep that column.
void TFrm_CadastroDespesaContratoUfComarca::rotulaColunas()
{
    const struct {
        const char* campo;
        const char* titulo;
        bool visivel;
    } colunas[] = {{"DCC_Id", "Código", true},        {"UF", "UF", true},
                   {"Comarca", "Comarca", true},      {"Valor", "Valor", true},
                   {"DCC_DCT_Id", "Despesa", false}, {"DCC_CPT_Id", "Código Comarca", false}};
    for (const auto& c : colunas)
        if (db::Field* f = qryPadrao->findField(s(c.campo))) {
            f->setDisplayLabel(s(c.titulo));
            f->setVisible(c.visivel);
        }
    qryPadrao->fieldByName(s("Valor")).setDisplayFormat(s("#,##0.00"));
}

// Finds the two columns by caption, so the texts must match those set in rotulaColunas; if either
// is renamed there alone, the order is no longer adjusted.
void TFrm_CadastroDespesaContratoUfComarca::ordenaColunas()
{
    QAbstractItemModel* modelo = grid->model();
    if (!modelo) return;
    int comarca = -1, valor = -1;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        const QString titulo = modelo->headerData(c, Qt::Horizontal).toString();
        if (titulo == s("Comarca")) comarca = c;
        if (titulo == s("Valor")) valor = c;
    }
    // Positions on screen are visual indexes, which differ from model columns once a section has
    // moved. With Valor at 4 and Comarca at 5, Comarca goes to 4 and Valor shifts to 5. On a later
    // reset Comarca is already first and nothing moves.
    QHeaderView* cabecalho = grid->horizontalHeader();
    if (comarca >= 0 && valor >= 0 && cabecalho->visualIndex(comarca) > cabecalho->visualIndex(valor))
        cabecalho->moveSection(cabecalho->visualIndex(comarca), cabecalho->visualIndex(valor));
}

void TFrm_CadastroDespesaContratoUfComarca::abreCidades()
{
    const QString uf = qryPadrao->isActive() ? qryPadrao->value(s("UF")).toString() : QString();
    // Scrolling between rows of the same state leaves the open list as it is and saves a query.
    if (m_cidades.isActive() && m_cidades.param(s("uf")).toString() == uf) return;
    m_cidades.close();
    m_cidades.setParam(s("uf"), uf);
    m_cidades.open();
}

QList<int> TFrm_CadastroDespesaContratoUfComarca::cidadesOferecidas() const
{
    QList<int> l;
    for (int i = 0; i < m_cidades.recordCount(); ++i) l << m_cidades.valueAt(i, s("id")).toInt();
    return l;
}

void TFrm_CadastroDespesaContratoUfComarca::btnInserirClick()
{
    if (!qryPadrao->isActive()) qryPadrao->open();
    TfrmCadastroPadraoCx::btnInserirClick();
}

// Links the new row to the expense. Without a positive id the row is cancelled first, and the
// Abort then keeps the insert from going on.
void TFrm_CadastroDespesaContratoUfComarca::qryPadraoAfterInsert(db::RecordSet& ds)
{
    if (m_dctId <= 0) {
        ui::information(s("Atenção, não foi identificado o código interno da Despesa do Contrato vínculado, informe o "
                          "suporte do Lavrix."));
        ds.cancel();
        throw ui::Abort();
    }
    ds.setValue(s("DCC_DCT_Id"), m_dctId);
}

// Works on the current row, opening it for edit if needed; the change stays pending until saved.
// An empty query is accepted only while a row is being edited. Clearing UF also widens the city
// list through fieldChanged, and the city is cleared in both cases, so no city outlives its state.
void TFrm_CadastroDespesaContratoUfComarca::LimparUFClick(bool soCidade)
{
    if (!qryPadrao->isActive() || (qryPadrao->isEmpty() && !qryPadrao->isEditing())) return;
    if (!qryPadrao->isEditing()) qryPadrao->edit();
    if (!soCidade) qryPadrao->setValue(s("UF"), QVariant());
    qryPadrao->setValue(s("DCC_CPT_Id"), QVariant());
}

} // namespace lavrix::contracts
