/*
 * Keeps the courts record set with its two lookups and enforces the save rules of a court. Opening
 * the courts sets the connection and opens the lookups; closing them closes the lookups too. An
 * edit remembers the code it began with, and the post compares against it, so that a changed code
 * is carried through the database before the row is written. Row, code and state changes are
 * relayed as signals.
 */
#include "catalogues/data/td_process.h"
#include "catalogues/rules/ajustecatalogos.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/texto.h"
#include "core/routines/trocacodigo.h"
#include "core/routines/verificacoes.h"
#include "core/session.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

namespace lavrix::catalogues {

namespace {

// Set by the constructor and cleared by the destructor; not owned here.
TD_Process* g_instancia = nullptr;

const QString kTribunaisProcess = QStringLiteral("SELECT * FROM Rirod_Tribunais ORDER BY Codigo");

// The row is found by the code it holds now: a changed code has already been
// carried into the whole database, the row included, before the post.
const QString kAtualizaTribunal = QStringLiteral(
    "UPDATE Rirod_Tribunais SET Codigo = :Codigo, Descricao = :Descricao, Instancia = :Instancia, "
    "Comarca = :Comarca, UF = :UF, Juiz = :Juiz, Tipo = :Tipo, T_Setor = :T_Setor, Limite = :Limite, "
    "Unidade = :Unidade, SiglaPluvo = :SiglaPluvo, endereco_internet = :endereco_internet WHERE Codigo = :Codigo");

// Record sets of a module created before the login: they join the program's
// connection when they open.
void usaConexaoDoPrograma(db::RecordSet& rs) { rs.setDatabase(core::database()); }

// Removes only blanks at the end: " 01 02  " becomes " 01 02". Leading and inner blanks stay,
// since they are part of the code.
QString semBrancosFinais(QString texto)
{
    while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
    return texto;
}

} // namespace

TD_Process::TD_Process(QObject* parent)
    : QObject(parent), m_instancia(new db::RecordSet(this)), m_capitais(new db::RecordSet(this)),
      m_tribunais(new db::RecordSet(this))
{
    setObjectName(QStringLiteral("TD_Process"));
    g_instancia = this;

    m_instancia->setObjectName(QStringLiteral("TInstancia"));
    m_instancia->setSql(QStringLiteral("SELECT * FROM Rirod_Instancia"));
    m_instancia->setReadOnly(true);
    // The connection is taken at opening time, because this constructor may run before there is a
    // login.
    m_instancia->beforeOpen = usaConexaoDoPrograma;

    m_capitais->setObjectName(QStringLiteral("Tcapitais"));
    m_capitais->setSql(QStringLiteral("SELECT * FROM Rirod_Capitais ORDER BY Cidade"));
    m_capitais->setReadOnly(true);
    m_capitais->beforeOpen = usaConexaoDoPrograma;

    db::RecordSet& t = *m_tribunais;
    t.setObjectName(QStringLiteral("TTribunais"));
    t.setSql(kTribunaisProcess);
    t.setUpdateTable(QStringLiteral("Rirod_Tribunais"), {QStringLiteral("Codigo")});
    // This statement lists just the stored columns; the calculated and lookup fields added below
    // exist only in memory.
    t.setUpdateSql(kAtualizaTribunal);
    t.addField(QStringLiteral("Codigo"), db::ColumnType::Text, 30);
    t.addCalculatedField(QStringLiteral("Codigo_Grp"), db::ColumnType::Text, [](const db::RecordView& r) {
         return core::GrupoPai(r.value(QStringLiteral("Codigo")).toString());
     }).setSize(20);
    t.addCalculatedField(QStringLiteral("Descricao_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return core::IndentaPorNivel(r.value(QStringLiteral("Codigo")).toString(),
                                     r.value(QStringLiteral("Descricao")).toString());
    });
    t.addLookupField(QStringLiteral("Comarca_ext"), db::ColumnType::Text, QStringLiteral("Comarca"),
                     [this](const QVariant& cidade) { return db::lookupValue(*m_capitais, QStringLiteral("Cidade"), cidade, QStringLiteral("Cidade")); });
    // The sectors belong to the general data module, not to this one, so they may be unavailable;
    // the field is then empty.
    t.addLookupField(QStringLiteral("Setor_ext"), db::ColumnType::Text, QStringLiteral("T_Setor"),
                     [](const QVariant& setor) {
                         const db::RecordSet* setores = core::datamGer().lookup(QStringLiteral("TSetor"));
                         return setores ? db::lookupValue(*setores, QStringLiteral("Codigo"), setor, QStringLiteral("Codigo_Descricao"))
                                        : QVariant();
                     });
    t.addLookupField(QStringLiteral("Intancia_Ext"), db::ColumnType::Text, QStringLiteral("Instancia"),
                     [this](const QVariant& codigo) {
                         return db::lookupValue(*m_instancia, QStringLiteral("Codigo"), codigo, QStringLiteral("Descicao"));
                     });
    t.beforeOpen = [this](db::RecordSet& rs) { TTribunaisBeforeOpen(rs); };
    t.afterClose = [this](db::RecordSet& rs) { TTribunaisAfterClose(rs); };
    t.afterEdit = [this](db::RecordSet& rs) { TTribunaisAfterEdit(rs); };
    t.beforePost = [this](db::RecordSet& rs) { TTribunaisBeforePost(rs); };

    // State changes seen while the set is inactive are not passed on, so listeners can rely on
    // open courts when the signal arrives.
    connect(m_tribunais, &db::RecordSet::stateChanged, this, [this](db::DataSetState estado) {
        if (m_tribunais->isActive()) emit estadoTribunaisMudou(estado);
    });
    connect(m_tribunais, &db::RecordSet::currentChanged, this, [this] { avisaTribunalAtual(); });
    // A null field names no particular column, so it is treated as if the code might have changed.
    connect(m_tribunais, &db::RecordSet::fieldChanged, this, [this](db::Field* campo) {
        if (!campo || campo->name().compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0) avisaTribunalAtual();
    });
}

TD_Process::~TD_Process()
{
    // The pointer is cleared only if it still refers to this object, so destroying an older module
    // does not unregister a newer one.
    if (g_instancia == this) g_instancia = nullptr;
}

TD_Process* TD_Process::instancia() { return g_instancia; }

QString TD_Process::tituloTelaTribunais()
{
    return AjusteCatalogosDe(core::datamGer().instalacao()).tribunaisComoJuizo ? QStringLiteral("Juízo")
                                                                              : QStringLiteral("Locais");
}

// Silent while the courts are closed. An open but empty set sends an empty code, which tells
// listeners that there is no current court.
void TD_Process::avisaTribunalAtual()
{
    if (!m_tribunais->isActive()) return;
    emit tribunalAtualMudou(m_tribunais->isEmpty() ? QString() : m_tribunais->value(QStringLiteral("Codigo")).toString());
}

void TD_Process::TTribunaisBeforeOpen(db::RecordSet& rs)
{
    usaConexaoDoPrograma(rs);
    // The lookups must be open for the lookup fields to resolve.
    if (!m_capitais->isActive()) m_capitais->open();
    if (!m_instancia->isActive()) m_instancia->open();
}

// Closing the lookups makes the next opening of the courts read them afresh.
void TD_Process::TTribunaisAfterClose(db::RecordSet&)
{
    m_instancia->close();
    m_capitais->close();
}

// Remembers the code before the user can change it; the post needs it as the old side of a rename.
void TD_Process::TTribunaisAfterEdit(db::RecordSet& rs) { m_codigoInicio = rs.value(QStringLiteral("Codigo")).toString(); }

// The order matters: the code is trimmed before it is checked, classified as a group or compared
// with the starting code. ui::Abort leaves the handler at the first rule that fails.
void TD_Process::TTribunaisBeforePost(db::RecordSet& rs)
{
    // Codes are kept without trailing blanks.
    db::Field& campoCodigo = rs.fieldByName(QStringLiteral("Codigo"));
    const QString codigo = semBrancosFinais(campoCodigo.asString());
    // Assigned only when trimming changed something, so an unchanged code is not written again.
    if (codigo != campoCodigo.asString()) campoCodigo.setValue(codigo);

    if (!core::VerificaCodigoObrigatorio(QStringLiteral("Codigo"), tituloTelaTribunais(), rs)) throw ui::Abort();

    // Groups only structure the tree; under Marvik every court has no instance.
    if (core::EhGrupo(codigo) || AjusteCatalogosDe(core::datamGer().instalacao()).tribunaisCentrais)
        rs.setValue(QStringLiteral("Instancia"), QStringLiteral("999"));

    // Only an edit can rename; an inserted court has no earlier code to replace. Going from "0101"
    // to "0102" swaps the references first, and the UPDATE then looks for "0102". An edit that
    // merely added trailing blanks compares equal and renames nothing.
    if (rs.state() == db::DataSetState::Edit && codigo != m_codigoInicio) {
        db::Database conexao = rs.database();
        // The routine is chosen by the name under which registerCatalogues registered it, so both
        // texts must stay identical.
        if (!core::TrocaCodigo(conexao, QStringLiteral("SP_Rirod_troca_Codigo_Tribunais"), m_codigoInicio, codigo, false))
            throw ui::Abort();
        // The database now holds the new code. Moving the starting point keeps a repeated post
        // from renaming from a code that has already been replaced.
        m_codigoInicio = codigo;
    }

    // Comes after the 999 assignment, so groups pass and only a court still lacking an instance is
    // refused.
    if (rs.isEditing() && rs.fieldByName(QStringLiteral("Instancia")).asString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("O campo instância não é permitido em branco no banco de dados !"));
        throw ui::Abort();
    }
}

} // namespace lavrix::catalogues
