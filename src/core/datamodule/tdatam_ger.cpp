/*
 * Holds the program's shared record sets: the settings row, the parameters and a table of named
 * lookups. The constructor declares them, Abre checks the database version and opens them in a
 * fixed order, and Fecha closes them. Lookups are found by lower-cased name in m_lookups, whether
 * the module declared them or a subsystem registered them, and some are read only when first asked
 * for. Abre also fills the status tables, which depend on parameters and access rights. Writes to
 * the settings row pass through a hook that can refuse them, and datamGer hands out the one
 * instance.
 */
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/ajustecore.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/pendinglookups.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <stdexcept>

namespace lavrix::core {

namespace {

// Appended directly after a column name, to keep codes that do not end in a period: "01.02" stays,
// the group "01." goes. A null code is dropped too, as the comparison is then null.
const QString kLeaf = QStringLiteral(" NOT LIKE '%.'");

// Owner name of the module's own lookups; registerLookup refuses it, so a subsystem cannot
// register as the module.
const QString kCore = QStringLiteral("core");

// The module's own lookups that Fecha closes, in its order (the registered
// ones follow).
const char* const kFecha[] = {
    "QryUnidade", "QryUnidadeList", "Tcodigo", "TTipoDebite", "TDoc", "Tfornec", "Tcliente", "Thoras", "TSetor",
    "qryTipoVara", "Tferiado", "TAudit", "TAdvogado", "TAdvogadoAtivo", "qryBanco", "Tmoeda", "qryTipoDebite_SGRP",
    "qryRateio", "qryContatoCLi", "qryAdvLogado", "TAdicional", "qryEmpreendimento", "qryGrupoFin"};


// Uses a stored number as a zero-based index into the texts. With {"Não há", "Simples",
// "Composto"}, 1 gives "Simples", while 3, -1, null or a non-number gives an empty text, so an
// unknown code shows as blank.
QString textFor(const QVariant& v, std::initializer_list<const char*> texts)
{
    if (v.isNull() || !v.isValid()) return {};
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok || i < 0 || i >= int(texts.size())) return {};
    return QString::fromUtf8(texts.begin()[i]);
}

} // namespace

// Carries both versions, so whoever catches it can show them without reading the settings again.
DatabaseVersionRefused::DatabaseVersionRefused(QString stored, QString required)
    : std::runtime_error("database version below the required version"), m_stored(std::move(stored)),
      m_required(std::move(required))
{
}

// An equal version passes and an empty stored one is below any non-empty requirement. Numbers sort
// as numbers only when written with the same width: "09" comes before "10".
bool versaoBancoInferior(const QString& stored, const QString& required)
{
    // QString orders by UTF-16 code units: a plain character comparison.
    return QString::compare(stored, required, Qt::CaseSensitive) < 0;
}

// Gives the record sets their queries, fields and hooks; the connection is assigned later, when
// each one is opened. The record sets are children of this object, which therefore owns them.
TDatam_Ger::TDatam_Ger(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Datam_Ger"));
    regraClientePerfil.reset();

    m_tsistema = new db::RecordSet(this);
    m_tsistema->setObjectName(QStringLiteral("TSistema"));
    // RefreshSistema goes to the first row, so this order makes the row with the lowest Id the
    // settings row.
    m_tsistema->setSql(QStringLiteral("SELECT * FROM Rirod_Default_ ORDER BY Id"));
    m_tsistema->setUpdateTable(QStringLiteral("Rirod_Default_"), {QStringLiteral("Id")});
    m_tsistema->beforePost = [this](db::RecordSet& rs) { sistemaBeforePost(rs); };
    // Fires at each opening, so every RefreshSistema tells the listeners that the settings were
    // read again.
    m_tsistema->afterOpen = [this](db::RecordSet&) { emit sistemaLido(); };
    // Warns when the option is switched on; it refuses nothing, and switching it off is silent.
    m_tsistema->addField(QStringLiteral("Apaga_Debite_Exportado"), db::ColumnType::Integer).onChange =
        [](db::Field& f) {
            if (f.asInt() != 0)
                ui::information(QStringLiteral("ATENÇÃO selecionando esta opção o sistema irá apagar os debites "
                                               "após exporta-los."));
        };

    // This one gets fields but no query in the constructor, and Abre does not open it by name;
    // Fecha does close it.
    m_qryComponentes = new db::RecordSet(this);
    m_qryComponentes->setObjectName(QStringLiteral("QryComponentes"));
    for (const char* n : {"Sec_Form", "Sec_componente", "Sec_tipo", "Seca_conteudo", "Seca_label"})
        m_qryComponentes->addField(QLatin1String(n), db::ColumnType::Text);
    for (const char* n : {"IDForm", "Seca_tipo"}) m_qryComponentes->addField(QLatin1String(n), db::ColumnType::Integer);
    for (const char* n : {"Seca_Visible", "Seca_Edit", "Seca_obrigatorio"})
        m_qryComponentes->addField(QLatin1String(n), db::ColumnType::Boolean);

    m_qryParametros = new db::RecordSet(this);
    m_qryParametros->setObjectName(QStringLiteral("qryParametros"));
    m_qryParametros->setSql(QStringLiteral("SELECT * FROM Rirod_Parametros"));
    m_qryParametros->setUpdateTable(QStringLiteral("Rirod_Parametros"), {QStringLiteral("CodParametro")});
    m_qryParametros->addField(QStringLiteral("CodParametro"), db::ColumnType::Integer).setAutoIncrement().setVisible(false);
    m_qryParametros->addField(QStringLiteral("TipoParametro"), db::ColumnType::Text, 30).setDisplayLabel(QStringLiteral("Tipo"));
    m_qryParametros->addField(QStringLiteral("DescParametro"), db::ColumnType::Text, 100)
        .setDisplayLabel(QStringLiteral("Descrição"));
    m_qryParametros->addField(QStringLiteral("SiglaParametro"), db::ColumnType::Text, 30).setVisible(false);
    m_qryParametros->addField(QStringLiteral("ParametroStr"), db::ColumnType::Text, 255)
        .setDisplayLabel(QStringLiteral("Valor texto"))
        .setVisible(false);
    m_qryParametros->addField(QStringLiteral("ParametroInt"), db::ColumnType::Integer)
        .setDisplayLabel(QStringLiteral("Valor inteiro"))
        .setVisible(false);
    m_qryParametros->addField(QStringLiteral("ParametroFlo"), db::ColumnType::Real)
        .setDisplayLabel(QStringLiteral("Valor decimal"))
        .setVisible(false);
    m_qryParametros->addField(QStringLiteral("ParametroBool"), db::ColumnType::Text, 1)
        .setDisplayLabel(QStringLiteral("Verdadeiro ou Falso"))
        .setVisible(false);
    m_qryParametros->addField(QStringLiteral("DescExplicacao"), db::ColumnType::Text)
        .setDisplayLabel(QStringLiteral("Explicação"))
        .setMemo();
    m_qryParametros->afterEdit = [](db::RecordSet& rs) {
        rs.setValue(QStringLiteral("SiglaParametro"), rs.value(QStringLiteral("SiglaParametro")));
    };

    add("Tcodigo", "SELECT Codigo, Descricao, Valor, DescricaoIng, Ativo FROM Rirod_Codigo WHERE Codigo" + kLeaf +
                       " ORDER BY Descricao");
    add("TTipoDebite", "SELECT * FROM Rirod_TipoDebite WHERE Status = 'Ativo' AND Codigo" + kLeaf +
                           " ORDER BY Descricao");
    // The left join keeps lawyers without a group, with Grupo null. This list holds active
    // lawyers; TAdvogado below holds them all and adds Status, so that old records can still show
    // a lawyer who has left.
    add("TAdvogadoAtivo",
        "SELECT A.Codigo, A.Nome, A.Razao, A.Hora, A.Setor, A.Carencia, G.Descricao AS Grupo, A.Correspondente, A.OAB "
        "FROM Rirod_Advogado A LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv "
        "WHERE A.Status = 'Ativo' ORDER BY A.Nome");
    add("TAdvogado", "SELECT A.Codigo, A.Nome, A.Razao, A.Hora, A.Setor, A.Carencia, A.Status, G.Descricao AS Grupo, "
                     "A.Correspondente, A.DiaPgDiligencia, A.GrupoAdv "
                     "FROM Rirod_Advogado A LEFT JOIN Rirod_GrupoAdvogado G ON G.Codigo = A.GrupoAdv ORDER BY A.Nome");
    add("Thoras", "SELECT Advogado, Cliente, TipoRem, HoraTrab, Percentual FROM Rirod_Horas");
    add("TAdicional", "SELECT A.codigo, A.valor, C.Descricao AS DescricaoServico "
                      "FROM Rirod_AdicionalFicha A LEFT JOIN Rirod_Codigo C ON C.Codigo = A.codigo");
    add("TDoc", "SELECT Codigo, Descricao, TipoTributo, Transferencia, FormaLancamento FROM Rirod_Tipodoc");
    add("Tfornec", "SELECT Codigo, Nome, Razao, Status, RetemFor, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, Ing "
                   "FROM VW_Rirod_Fornec");
    // Every client and supplier: a firm has tens of thousands, so the list is
    // read when a screen first asks for it, not at each login, and then only
    // the columns a client list shows (code, names, status, kind). The other
    // columns are fields too, read for one row when that row's value is
    // first asked for (a located client's billing switches).
    auto* clientes = add("Tcliente", "SELECT Codigo, Nome, Status, Razao, TipoCF FROM Rirod_CliFor ORDER BY Razao",
                         LookupOpening::OnFirstUse);
    // Names the column that identifies a row for the detail query, whose :key_codigo stands for
    // that row's Codigo.
    clientes->setKeyFields({QStringLiteral("Codigo")});
    clientes->setDetailSql(QStringLiteral(
        "SELECT Codigo, Nome, Status, Razao, Ing, Desconto, DiaFat, Cob_endereco, Cob_Bairro, Cob_CEP, "
        "Cob_Cidade, Cob_UF, Carencia, TipoCarencia, PConta, Moeda, Retem, Contato, SolicitanteFT, "
        "SolicitanteDB, Idioma, CEP, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, pessoa_fisica, "
        "Orgao_Publico, TipoCF FROM Rirod_CliFor WHERE Codigo = :key_codigo"));
    add("TSetor", "SELECT Codigo, Descricao, SaldoAnt, DataFech, Ativo, Flag_LitisNaoCliOP, Flag_CampoLivre, "
                  "Flag_ValorCampoLivre FROM Rirod_Setor ORDER BY Codigo")
        ->addCalculatedField(QStringLiteral("Codigo_Descricao"), db::ColumnType::Text, [](const db::RecordView& r) {
            // Code "10" with description "Fiscal" gives "10 - Fiscal".
            return QVariant(r.value(QStringLiteral("Codigo")).toString() + QStringLiteral(" - ") +
                            r.value(QStringLiteral("Descricao")).toString());
        });
    // Opened and closed by the TSetor hooks below, and therefore absent from the lists in Abre and
    // Fecha. Reopening TSetor rereads it as well.
    auto* elemento = add("Setor_Elemento", "SELECT Codigo, Descricao FROM Rirod_Setor WHERE Ativo = 1 AND Codigo" + kLeaf +
                              " ORDER BY Descricao");
    auto* setor = lookup(QStringLiteral("TSetor"));
    setor->afterOpen = [this, elemento](db::RecordSet&) {
        // The connection has to be assigned before opening: this lookup does not pass through
        // open(), which does that for the others.
        elemento->setDatabase(db());
        elemento->open();
    };
    setor->afterClose = [elemento](db::RecordSet&) { elemento->close(); };
    add("qryTipoVara", "SELECT Codigo, Descricao, Inativo FROM rirod_tipovara ORDER BY Descricao");
    // The holiday list is edited in place by its registry screen, so the
    // working-day routines see every saved change at once.
    auto* feriado = add("Tferiado", "SELECT Dia, Mes, Descricao FROM Rirod_Feriados ORDER BY Mes, Dia");
    // Lifts the read-only state that create() gives each lookup.
    feriado->setReadOnly(false);
    // Day and month form the key, with no year: a holiday recurs every year and a date can stand
    // in the list once.
    feriado->setUpdateTable(QStringLiteral("Rirod_Feriados"), {QStringLiteral("Dia"), QStringLiteral("Mes")});
    feriado->beforePost = [](db::RecordSet& f) {
        // FeriadoValido has already told the user, so the abort only has to stop the post.
        if (!FeriadoValido(f.value(QStringLiteral("Dia")).toInt(), f.value(QStringLiteral("Mes")).toInt()))
            throw ui::Abort();
    };
    add("qrySubStatusCPR", "SELECT id, descricao FROM Rirod_CPR_SubStatus ORDER BY descricao");
    add("QryUnidadeList", "SELECT * FROM Rirod_Unidade WHERE Codigo" + kLeaf + " ORDER BY Descricao");
    add("qryBanco", "SELECT Codigo, Descricao, codCliente, codAdvogado, moeda, contaPertence FROM rirod_banco");
    auto* moeda = add("Tmoeda", "SELECT * FROM Rirod_Moeda ORDER BY Codigo");
    // The three calculated columns turn stored numbers into texts through textFor, so a value
    // outside the known range shows as blank.
    moeda->addCalculatedField(QStringLiteral("Tipo_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(tipoMoedaTexto(r.value(QStringLiteral("Moeda_Indice"))));
    });
    moeda->addCalculatedField(QStringLiteral("Juros_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(jurosTexto(r.value(QStringLiteral("Correcao"))));
    });
    moeda->addCalculatedField(QStringLiteral("Periodo_Correcao_Ext"), db::ColumnType::Text, [](const db::RecordView& r) {
        return QVariant(periodoCorrecaoTexto(r.value(QStringLiteral("Periodo_correcao"))));
    });
    // Both parameters must be set before this is opened; reabreAuditoria does so.
    add("TAudit", "SELECT * FROM Rirod_AUDIT WHERE usuario = :USU AND hora >= :DATAI ORDER BY id_audit");
    add("qryTipoDebite_SGRP", "SELECT * FROM Rirod_TipoDebite WHERE Codigo" + kLeaf +
                                  " AND Status = 'Ativo' ORDER BY Descricao");
    add("qryRateio", "SELECT Ident_Rate, Descricao, Status_Rate FROM Rirod_Rateio ORDER BY Descricao");
    // A typed null client lets Abre open the lookup with its columns and no rows, since a
    // comparison with null matches nothing. A screen then sets the client it wants.
    add("qryContatoCLi", "SELECT * FROM Rirod_Contato_Cli WHERE Cliente = :Cli ORDER BY Nome")
        ->setParam(QStringLiteral("Cli"), QVariant(QMetaType::fromType<QString>()));
    // Abre may replace this query with one that finds the lawyer through the user's row; the
    // parameter keeps its name but then carries the user code.
    add("qryAdvLogado", "SELECT Codigo, Nome, Unidade, Setor, GrupoAdv FROM Rirod_Advogado WHERE Codigo = :Codigo");
    add("qryEmpreendimento", "SELECT * FROM rirod_empreendimento ORDER BY nome_empreendimento");
    add("qryGrupoFin", "SELECT * FROM rirod_grupofinanceiro ORDER BY nome_grupofinanceiro");
    add("TGrupoCliente", "SELECT * FROM Rirod_GrupoCliente ORDER BY Descricao");
    add("qryListaProduto", "SELECT * FROM rirod_produto WHERE codigo_produto" + kLeaf);
    add("qryListaTipoP", "SELECT Codigo, Descricao, DescricaoIngles, chaveSync FROM Rirod_TipoP WHERE Codigo" + kLeaf +
                             " ORDER BY Descricao");
    add("qryListaRito", "SELECT Codigo, chaveSync FROM Rirod_Rito ORDER BY Codigo");
    add("qryListaFase", "SELECT Codigo, Descricao, chaveSync FROM Rirod_FaseP WHERE Codigo" + kLeaf +
                            " ORDER BY Descricao");
    add("qryListaUsuarios", "SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome");
    add("qryListaGrupoUsuario", "SELECT SecG_id, SecG_descricao, ParticipaRoleta, Inativo FROM Rirod_Sec_Grupos "
                                "ORDER BY SecG_descricao");
    add("QryUnidade", "SELECT Codigo, Descricao, NotaF, Pathnotaf, CNPJ, inativo FROM Rirod_Unidade WHERE Codigo" +
                          kLeaf + " ORDER BY Descricao");
    // Declared here, opened by the screens that use them.
    add("TClienteList", "SELECT Codigo, Nome, Razao, Status, TipoCF FROM Rirod_CliFor ORDER BY Nome",
        LookupOpening::ByCaller);
    add("TUnidade_Inativo", "SELECT * FROM Rirod_Unidade WHERE inativo = 0 ORDER BY Descricao", LookupOpening::ByCaller);

    // Lookups of subsystems that have not landed yet, registered on their behalf.
    registerPendingLookups(*this);
}

// The child record sets are deleted by the QObject destructor, after this body. Closing them here
// lets their close hooks run while the module and the other record sets still exist.
TDatam_Ger::~TDatam_Ger()
{
    Fecha();
}

// Shared last step of add() and registerLookup(). It does not look for duplicates: a second entry
// under the same name, whatever its case, would replace the first in m_lookups, so names declared
// through add() must differ.
db::RecordSet* TDatam_Ger::create(const QString& owner, const LookupDefinition& d)
{
    auto* l = new db::RecordSet(this);
    l->setObjectName(d.name);
    l->setSql(d.sql);
    // Set before the definition's setup runs, so a setup function can make its lookup editable.
    l->setReadOnly(true);
    for (const LookupField& f : d.fields) {
        db::Field& field = l->addField(f.name, f.type, f.size);
        if (!f.displayLabel.isEmpty()) field.setDisplayLabel(f.displayLabel);
        field.setVisible(f.visible);
    }
    for (const LookupCalculatedField& f : d.calculated) l->addCalculatedField(f.name, f.type, f.compute);
    // Runs after the fields exist, so it can reach and adjust them.
    if (d.setup) d.setup(*l);
    m_lookups.insert(d.name.toLower(), Entry{l, owner, d.opening, d.rereadOnOpen});
    // Keeps the declaration order, which the walk in AtualizaLookupsDaTabela follows.
    m_ordem << d.name;
    return l;
}

// Short form for the module's own lookups, which need just a name, a query and an opening mode;
// extra fields and hooks are put on the returned record set.
db::RecordSet* TDatam_Ger::add(const QString& nome, const QString& sql, LookupOpening opening)
{
    LookupDefinition d;
    d.name = nome;
    d.sql = sql;
    d.opening = opening;
    return create(kCore, d);
}

// Adds a subsystem's lookup under its owner's name. Bad definitions and name clashes throw
// logic_error, as they are programming mistakes and not conditions a user can meet by working.
db::RecordSet* TDatam_Ger::registerLookup(const QString& owner, const LookupDefinition& definition)
{
    if (definition.name.isEmpty() || definition.sql.trimmed().isEmpty() || owner.isEmpty() || owner == kCore)
        throw std::logic_error("a registered lookup needs its owner, name and query");
    const auto it = m_lookups.constFind(definition.name.toLower());
    if (it != m_lookups.cend()) {
        // Registering again under the same owner is harmless: the existing record set comes back
        // and the new definition is ignored.
        if (it->owner == owner) return it->rs;
        // The name is still held by the pending table on this owner's behalf, so the message says
        // which row to move.
        if (it->owner == pendingOwner(owner))
            throw std::logic_error(QStringLiteral("lookup %1 is still in core/datamodule/pendinglookups.cpp: move its "
                                                  "row into the registration of %2")
                                       .arg(definition.name, owner)
                                       .toStdString());
        throw std::logic_error(QStringLiteral("lookup %1 is already registered by %2")
                                   .arg(definition.name, it->owner)
                                   .toStdString());
    }
    db::RecordSet* l = create(owner, definition);
    // Only registered lookups enter this list; Abre and Fecha walk it after the module's own.
    m_registradas << definition.name;
    // Registered while the module is open (a subsystem loaded late): open it now.
    if (m_aberto && definition.opening == LookupOpening::WithModule) open(definition.name);
    return l;
}

QString TDatam_Ger::lookupOwner(const QString& nome) const
{
    const auto it = m_lookups.constFind(nome.toLower());
    return it == m_lookups.cend() ? QString() : it->owner;
}

// Finds a lookup in any letter case and returns null for an unknown name. Asking can cost a query:
// once the module is open, an OnFirstUse lookup that is closed is read here. Before that it comes
// back closed, so callers that run early must not count on its rows.
db::RecordSet* TDatam_Ger::lookup(const QString& nome) const
{
    const auto it = m_lookups.constFind(nome.toLower());
    if (it == m_lookups.cend()) return nullptr;
    if (m_aberto && it->opening == LookupOpening::OnFirstUse && !it->rs->isActive()) {
        it->rs->setDatabase(db());
        it->rs->open();
    }
    return it->rs;
}

db::Database& TDatam_Ger::db() const { return database(); }

// Leaves an open lookup as it is, without rereading; a caller that wants fresh rows closes it
// first. The name must exist, as the pointer is used unchecked, whereas close() accepts an unknown
// name.
void TDatam_Ger::open(const QString& nome)
{
    db::RecordSet* l = m_lookups.value(nome.toLower()).rs;
    if (l->isActive()) return;
    // Assigned at each opening, so the lookup uses the connection that is current now and not the
    // one from its last opening.
    l->setDatabase(db());
    l->open();
}

void TDatam_Ger::close(const QString& nome)
{
    if (db::RecordSet* l = m_lookups.value(nome.toLower()).rs) l->close();
}

// Closes first so that the row is really read again, then stands on the first row, from which the
// sistema getters take their values.
void TDatam_Ger::RefreshSistema()
{
    m_tsistema->close();
    m_tsistema->setDatabase(db());
    m_tsistema->open();
    m_tsistema->first();
}

// Opens the module in numbered steps and may run again on an open one. As open() skips active
// lookups, a second run rereads just what is closed first: the settings, the audit rows, a few
// lists and the lookups marked rereadOnOpen. An exception in a step goes to the caller, except for
// QryUnidade.
void TDatam_Ger::Abre(bool recarrega)
{
    // 1-2: the settings row and the database version.
    RefreshSistema();
    const QString stored = sistemaTexto(QStringLiteral("Dbversion"));
    const QString required = db::schema::requiredVersion();
    // Checked before any lookup opens, because their queries may name columns that an older
    // database lacks.
    if (versaoBancoInferior(stored, required)) {
        ui::error(QStringLiteral("A Versão do Banco de Dados é inferior a necessária para o funcionamento desta "
                                 "Versão. É necessário a utilização do Programa Basemend. Qualquer dúvida, contacte "
                                 "o seu suporte. Versão do seu banco: ") +
                  stored + QStringLiteral(" Versão mínima necessária :") + required);
        // With the row closed, the sistema getters answer empty or zero after a refusal.
        m_tsistema->close();
        throw DatabaseVersionRefused(stored, required);
    }

    // 3-5: the lookups (the client list waits for its first use).
    for (const char* n : {"Tcodigo", "TTipoDebite", "TAdvogadoAtivo", "TAdvogado", "Thoras", "TAdicional", "TDoc",
                          "Tfornec", "TSetor", "qryTipoVara"})
        open(QLatin1String(n));
    // The holiday table belongs to the shared routines; read when present.
    if (db().tableExists(QStringLiteral("Rirod_Feriados"))) open(QStringLiteral("Tferiado"));
    // Closed so that the loop below reads it again; the other names in that loop are kept if
    // already open.
    close(QStringLiteral("qrySubStatusCPR"));
    for (const char* n : {"qrySubStatusCPR", "QryUnidadeList", "qryBanco", "Tmoeda"}) open(QLatin1String(n));

    // 7: today's audit rows of the user; the status tables.
    reabreAuditoria();
    IniciaStatusDebite();
    IniciaStatusFichaTempo();

    // 8-9
    for (const char* n : {"qryTipoDebite_SGRP", "qryRateio", "qryContatoCLi"}) open(QLatin1String(n));
    db::RecordSet* adv = lookup(QStringLiteral("qryAdvLogado"));
    // Where the user table has this column, the lawyer is found by joining on it from the user
    // code; otherwise the session's lawyer code is used directly.
    if (db().columnExists(QStringLiteral("Rirod_Sistema"), QStringLiteral("CPFCGC"))) {
        // The query is changed only while the lookup is closed.
        if (!adv->isActive())
            adv->setSql(QStringLiteral("SELECT Adv.Codigo, Adv.Nome, Adv.Unidade, Adv.Setor, Adv.GrupoAdv "
                                       "FROM Rirod_Advogado Adv JOIN Rirod_Sistema Sis ON Sis.CPFCGC = Adv.Codigo "
                                       "WHERE Sis.Codigo = :Codigo"));
        adv->setParam(QStringLiteral("Codigo"), session().userCode);
    } else {
        // The login keeps the user's lawyer code in the session.
        adv->setParam(QStringLiteral("Codigo"), session().lawyerCode);
    }
    open(QStringLiteral("qryAdvLogado"));
    for (const char* n : {"qryEmpreendimento", "qryGrupoFin", "TGrupoCliente"}) open(QLatin1String(n));

    // 10
    m_gedUsar = sistemaInteiro(QStringLiteral("GED_usar"));

    // 11: the user's component rules.
    if (m_componentRules) {
        ComponentRulesRequest r;
        r.usuario = session().userCode;
        r.acesso = session().access;
        r.unidade = session().unit;
        r.perfis = m_perfis;
        // A user without a lawyer row sends empty sector and group to the rules.
        if (!adv->isEmpty()) {
            r.setor = adv->valueAt(0, QStringLiteral("Setor")).toString();
            r.grupo = adv->valueAt(0, QStringLiteral("GrupoAdv")).toString();
        }
        m_componentRules(db(), r, recarrega);
    }

    // 12
    close(QStringLiteral("qryListaGrupoUsuario"));
    for (const char* n : {"qryListaProduto", "qryListaTipoP", "qryListaRito", "qryListaFase", "qryListaUsuarios",
                          "qryListaGrupoUsuario", "QryUnidadeList"})
        open(QLatin1String(n));
    // The subsystems' lookups, in registration order.
    for (const QString& n : std::as_const(m_registradas)) {
        const Entry e = m_lookups.value(n.toLower());
        // OnFirstUse lookups wait for lookup(), and ByCaller ones for the screen that uses them.
        if (e.opening != LookupOpening::WithModule) continue;
        // open() would skip an active lookup, so those that must be fresh are closed first.
        if (e.rereadOnOpen) e.rs->close();
        open(n);
    }

    // 13: the business units; a failure here does not stop the opening.
    try {
        open(QStringLiteral("QryUnidade"));
    } catch (const std::exception&) {
    }

    // 14
    AtualizarParametros();
    // Read right after the parameters are refreshed and kept in a member, so a changed value takes
    // effect at the next Abre.
    m_truncRetencoes = LeParametroInteiro(QStringLiteral("TruncRetencoesImpostos"));
    // Set last: during a first opening, lookup() reads no OnFirstUse lookup and registerLookup()
    // opens nothing, and a first Abre that throws never counts as open.
    m_aberto = true;
}

void TDatam_Ger::reabreAuditoria()
{
    db::RecordSet* audit = lookup(QStringLiteral("TAudit"));
    // open() ignores an active record set, so without this close the new user or day would not be
    // read.
    audit->close();
    audit->setParam(QStringLiteral("USU"), session().userCode);
    // Midnight of this machine's date, while new rows carry the server's time.
    audit->setParam(QStringLiteral("DATAI"), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // Rows are appended with the server's time.
    audit->setReadOnly(false);
    // The dialect's expression for the current time replaces %1 in the text. RETURNING * brings
    // back the stored row, so values the server fills in, such as hora, can be shown without a new
    // query.
    audit->setInsertSql(QStringLiteral("INSERT INTO Rirod_AUDIT (usuario, hora, Arquivo, Operacao, par1, par2, Cliente, "
                                       "valor) VALUES (:usuario, %1, :Arquivo, :Operacao, :par1, :par2, :Cliente, "
                                       ":valor) RETURNING *")
                            .arg(db().dialect().now()));
    open(QStringLiteral("TAudit"));
}

// Closes the record sets and empties what Abre filled. The destructor calls it too, so it must
// also work on a module that was never opened or was only partly opened. Setor_Elemento has no
// entry of its own, as it closes with TSetor.
void TDatam_Ger::Fecha()
{
    for (const char* n : kFecha) {
        if (qstrcmp(n, "Tferiado") == 0) m_tsistema->close(); // TSistema, in Fecha's order
        close(QLatin1String(n));
    }
    // Covers registered lookups of every opening mode, including those first read by lookup() or
    // by a screen.
    for (const QString& n : std::as_const(m_registradas)) close(n);
    m_qryComponentes->close();
    // The status tables are filled by Abre: a closed module keeps none.
    m_statusDebite.clear();
    m_statusFicha.clear();
    m_aberto = false;
}

// Refreshes the open lookups that read a table, for use after that table changed. The name must
// follow FROM or JOIN as a whole word in any case: "Rirod_Tipo" does not match "Rirod_TipoDebite",
// and "Rirod_Advogado" also finds lookups that join it. A lookup on a view matches by the view's
// name, not by the tables beneath it.
void TDatam_Ger::AtualizaLookupsDaTabela(const QString& tabela)
{
    const QRegularExpression le(QStringLiteral("\\b(FROM|JOIN)\\s+(dbo\\.)?") + QRegularExpression::escape(tabela) +
                                    QStringLiteral("\\b"),
                                QRegularExpression::CaseInsensitiveOption);
    for (const QString& nome : std::as_const(m_ordem)) {
        db::RecordSet* rs = m_lookups.value(nome.toLower()).rs;
        // Closed lookups will read fresh rows when opened, and one being edited is left alone so
        // the user's unsaved row is not disturbed.
        if (!rs || !rs->isActive() || rs->isEditing() || !rs->sql().contains(le)) continue;
        rs->refresh();
    }
}

void TDatam_Ger::RefreshAdvOutraParte()
{
    // Registered by the opposing-party screens' subsystem.
    const QString nome = QStringLiteral("qryAdvOutraParte");
    // Without that subsystem there is nothing to refresh, and open() must not be called with an
    // unknown name.
    if (!m_lookups.contains(nome.toLower())) return;
    close(nome);
    open(nome);
}

// Compares day and month and ignores the year, so a row with 25 and 12 makes every 25 December a
// holiday. It opens the list itself when needed, and without a connection or without the table no
// day is a holiday.
bool TDatam_Ger::EhFeriado(const QDate& data)
{
    db::RecordSet* f = lookup(QStringLiteral("Tferiado"));
    if (!f->isActive()) {
        if (!db().isValid() || !db().tableExists(QStringLiteral("Rirod_Feriados"))) return false;
        open(QStringLiteral("Tferiado"));
    }
    for (int r = 0; r < f->recordCount(); ++r)
        if (f->valueAt(r, QStringLiteral("Dia")).toInt() == data.day() &&
            f->valueAt(r, QStringLiteral("Mes")).toInt() == data.month())
            return true;
    return false;
}

bool TDatam_Ger::FeriadoValido(int dia, int mes)
{
    // Any day of any month, 29 February included.
    if (QDate(2000, mes, dia).isValid()) return true;
    ui::error(QStringLiteral("Data Invalida"));
    return false;
}

// Checks that both values are present, not that the percentage is a number or in range. It stops
// at the first one missing, so the user sees one message at a time.
bool TDatam_Ger::AdicionalValido(const QVariant& codigo, const QVariant& valor)
{
    if (codigo.isNull() || codigo.toString().isEmpty()) {
        ui::error(QStringLiteral("Favor informar o Tipo de Serviço."));
        return false;
    }
    if (valor.isNull() || valor.toString().isEmpty()) {
        ui::error(QStringLiteral("Favor informar o percentual do Adicional relativo ao Tipo de Serviço."));
        return false;
    }
    return true;
}

QString TDatam_Ger::tipoMoedaTexto(const QVariant& v) { return textFor(v, {"Moeda", "Índice"}); }

QString TDatam_Ger::jurosTexto(const QVariant& v) { return textFor(v, {"Não há", "Simples", "Composto"}); }

QString TDatam_Ger::periodoCorrecaoTexto(const QVariant& v) { return textFor(v, {"Diário", "Mensal", "Anual"}); }

// --- settings row ---

QVariant TDatam_Ger::sistemaValor(const QString& coluna) const
{
    // A closed or empty settings table and an unknown column all give an invalid value, which the
    // typed getters below turn into an empty text, 0, false or a null date. A misspelled column
    // name therefore raises no error.
    if (!m_tsistema->isActive() || m_tsistema->isEmpty()) return {};
    const db::Field* f = m_tsistema->findField(coluna);
    return f ? f->value() : QVariant();
}

QString TDatam_Ger::sistemaTexto(const QString& coluna) const
{
    const QVariant v = sistemaValor(coluna);
    if (v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toString(4);
    return v.toString();
}

int TDatam_Ger::sistemaInteiro(const QString& coluna) const
{
    const QVariant v = sistemaValor(coluna);
    // Whole division drops the decimals toward zero: 12.75 gives 12 and 0.50 gives 0, which
    // sistemaLogico then reads as false.
    if (v.metaType() == QMetaType::fromType<Currency>()) return int(v.value<Currency>().raw() / Currency::Scale);
    return v.toInt();
}

bool TDatam_Ger::sistemaLogico(const QString& coluna) const { return sistemaInteiro(coluna) != 0; }

QDateTime TDatam_Ger::sistemaData(const QString& coluna) const
{
    const QVariant v = sistemaValor(coluna);
    if (v.isNull()) return {};
    // A date without a time becomes midnight of that day.
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

Currency TDatam_Ger::sistemaMoeda(const QString& coluna) const { return Currency::fromVariant(sistemaValor(coluna)); }

// Letters must be upper case. "TPC-U" passes, "C.S" is refused because C and S exclude each other,
// and an empty mask passes.
bool TDatam_Ger::mascaraNumeroPastaValida(const QString& mascara)
{
    static const QString allowed = QStringLiteral("TPCSUX-.");
    for (QChar c : mascara)
        if (!allowed.contains(c)) return false;
    return !(mascara.contains(u'C') && mascara.contains(u'S'));
}

// Runs before each post of the settings row: it refuses bad combinations, fills one default and
// audits two counters. A refusal throws ui::Abort after its message, which GravaSistema turns into
// false.
void TDatam_Ger::sistemaBeforePost(db::RecordSet& rs)
{
    auto flag = [&rs](const char* c) { return rs.fieldByName(QLatin1String(c)).asInt() != 0; };
    auto text = [&rs](const char* c) { return rs.fieldByName(QLatin1String(c)).asString(); };
    auto refuse = [](const QString& message) {
        ui::error(message);
        throw ui::Abort();
    };

    // The checks come first, so a refused post leaves no audit row behind.
    if (flag("UsaDtBaixaRetencao") && flag("RetemCPDtVencim"))
        refuse(QStringLiteral("Os parâmetros \"Ret. Sobre Dt.Baixa e Mov. Mês.Cont. a pagar\" e \"Ret. Contas a "
                              "Pagar pelo Mês de Vencimento\" não podem estar simultaneamente marcados. Desmarque "
                              "um deles."));
    // A group code ends in a period, the same convention kLeaf relies on: "01." is accepted,
    // "01.02" is refused, and an empty value means no group was chosen.
    const QString grupoVenda = text("Lan_G_Venda");
    if (!grupoVenda.isEmpty() && !grupoVenda.endsWith(u'.'))
        refuse(QStringLiteral("Grupo de Vendas não pode ser um Codigo, tem que ser um grupo."));
    if (!mascaraNumeroPastaValida(text("Mask_Num_Proc")))
        refuse(QStringLiteral("Os Caracteres Válidos para o campo Máscara do Número da Pasta são : T P C S U X - . "
                              "Os Caracteres C e S não podem estar na máscara ao mesmo tempo."));
    // The sector may not stay blank while SetorCusto is on, so "*" is filled in and no message is
    // shown.
    if (flag("SetorCusto") && text("SetorOutraParte").trimmed().isEmpty())
        rs.setValue(QStringLiteral("SetorOutraParte"), QStringLiteral("*"));

    // A counter changed by hand leaves an audit row (old value, new value).
    for (auto [coluna, cliente] : {std::pair{"Notaf", "Nota"}, std::pair{"Numcpr", "CPR"}}) {
        const db::Field& f = rs.fieldByName(QLatin1String(coluna));
        const QVariant antes = f.oldValue();
        // A counter that had no value before, or whose value did not change, leaves no audit row.
        if (antes.isNull() || db::sameValue(antes, f.value())) continue;
        GravaSeg(QStringLiteral("TParam"), QStringLiteral("Alterar"), antes.toString(), f.asString(),
                 QLatin1String(cliente), Currency());
    }
}

// Changes columns of the settings row, keyed by column name, as one unit. False means the hook
// refused and the user has been told; other errors are rethrown. Either way the edit is cancelled
// and the transaction ends without a commit, so none of the changes is kept.
bool TDatam_Ger::GravaSistema(const QVariantMap& alteracoes)
{
    if (!sistemaAberto()) RefreshSistema();
    db::Transaction t(db());
    m_tsistema->edit();
    try {
        for (auto it = alteracoes.begin(); it != alteracoes.end(); ++it) m_tsistema->setValue(it.key(), it.value());
        m_tsistema->post();
    } catch (const ui::Abort&) {
        m_tsistema->cancel();
        return false;
    } catch (...) {
        m_tsistema->cancel();
        throw;
    }
    t.commit();
    return true;
}

// --- named parameters ---

void TDatam_Ger::AtualizarParametros() { m_parametros.atualizar(db()); }

QString TDatam_Ger::LeParametroTexto(const QString& nome) { return m_parametros.texto(db(), nome); }

int TDatam_Ger::LeParametroInteiro(const QString& nome) { return m_parametros.inteiro(db(), nome); }

bool TDatam_Ger::LeParametroLogico(const QString& nome) { return m_parametros.logico(db(), nome); }

bool TDatam_Ger::ReconexaoAutomatica() { return core::ReconexaoAutomatica(db()); }

// --- status tables ---

void TDatam_Ger::IniciaStatusDebite()
{
    // The same parameter is read twice: its logical value says whether a custom label is in use
    // and its text is the label. A blank text keeps the default.
    QString bloqueado = QStringLiteral("Bloqueado");
    if (LeParametroLogico(QStringLiteral("NomenclaturaDebBloqueado"))) {
        const QString t = LeParametroTexto(QStringLiteral("NomenclaturaDebBloqueado"));
        if (!t.trimmed().isEmpty()) bloqueado = t;
    }
    m_statusDebite = {{QStringLiteral("0"), QStringLiteral("Ok para Cobrança")},
                      {QStringLiteral("1"), QStringLiteral("Em Cobrança")},
                      {QStringLiteral("2"), bloqueado},
                      {QStringLiteral("3"), QStringLiteral("Cancelado")},
                      {QStringLiteral("4"), QStringLiteral("Aguard.Documento")},
                      {QStringLiteral("999"), QStringLiteral("Todos")}};
    // Applies where the installation has this adjustment and the user holds the restricted right
    // but not the full one. Statuses 1, 3 and 999 are then hidden, not removed, so their
    // descriptions can still be found.
    if (TemAjusteCore(m_instalacao, DiferencaCore::StatusDebiteRestrito) && !VerificaAcesso(access::StatusDebiteTodos, false) &&
        VerificaAcesso(access::StatusDebiteRestrito, false)) {
        for (StatusDebite& s : m_statusDebite)
            if (s.codigo == QLatin1String("1") || s.codigo == QLatin1String("3") || s.codigo == QLatin1String("999"))
                s.visivel = false;
    }
    // Visible rows are numbered without gaps, to match the lines of ListaStatusDebite. With 1, 3
    // and 999 hidden, codes 0, 2 and 4 get positions 0, 1 and 2.
    int pos = 0;
    for (StatusDebite& s : m_statusDebite) s.posicao = s.visivel ? pos++ : -1;
}

QStringList TDatam_Ger::ListaStatusDebite() const
{
    QStringList l;
    for (const StatusDebite& s : m_statusDebite)
        if (s.visivel) l << s.descricao;
    return l;
}

// Turns a line chosen from ListaStatusDebite back into its code. In the restricted list above,
// position 1 gives "2"; a position outside the list, such as -1 for no choice, gives an empty
// text.
QString TDatam_Ger::CodigoStatusDebite(int posicao) const
{
    for (const StatusDebite& s : m_statusDebite)
        if (s.visivel && s.posicao == posicao) return s.codigo;
    return {};
}

// Searches hidden rows as well, so a record with a status the user cannot choose still shows its
// text.
QString TDatam_Ger::DescricaoStatusDebite(const QString& codigo) const
{
    for (const StatusDebite& s : m_statusDebite)
        if (s.codigo == codigo) return s.descricao;
    return {};
}

void TDatam_Ger::IniciaStatusFichaTempo()
{
    // Two texts contain the blocked label, its own row and the combined one, so a custom label
    // must replace both.
    QString bloqueado = QStringLiteral("Bloqueado");
    QString okBloqueado = QStringLiteral("Ok para Cobrança + Bloqueado");
    if (LeParametroLogico(QStringLiteral("NomenclaturaFTBloqueado"))) {
        const QString t = LeParametroTexto(QStringLiteral("NomenclaturaFTBloqueado"));
        if (!t.trimmed().isEmpty()) {
            bloqueado = t;
            okBloqueado = QStringLiteral("Ok para Cobrança + ") + t;
        }
    }
    // Rows 4, 5 and 999 combine statuses or cover all of them, and have -1 as second value where
    // the single statuses repeat their code. The last number follows the row order, which is also
    // the order of ListaStatusFichaTempo, so a new row must keep the two in step.
    m_statusFicha = {{QStringLiteral("0"), 0, QStringLiteral("Ok para Cobrança"), 0},
                     {QStringLiteral("1"), 1, QStringLiteral("Em Cobrança"), 1},
                     {QStringLiteral("2"), 2, bloqueado, 2},
                     {QStringLiteral("3"), 3, QStringLiteral("Cancelado"), 3},
                     {QStringLiteral("4"), -1, okBloqueado, 4},
                     {QStringLiteral("5"), -1, QStringLiteral("Ok para Cobrança + Em Cobrança"), 5},
                     {QStringLiteral("999"), -1, QStringLiteral("Todos"), 6}};
}

QStringList TDatam_Ger::ListaStatusFichaTempo() const
{
    QStringList l;
    for (const StatusFichaTempo& s : m_statusFicha) l << s.descricao;
    return l;
}

QString TDatam_Ger::DescricaoStatusFichaTempo(const QString& codigo) const
{
    for (const StatusFichaTempo& s : m_statusFicha)
        if (s.codigo == codigo) return s.descricao;
    return {};
}

// --- small services ---

QString TDatam_Ger::IPLocal()
{
    // Takes the first IPv4 address that is not loopback. A machine without a network falls back to
    // its loopback address, and one without IPv4 gives an empty text.
    const auto addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& a : addresses)
        if (!a.isLoopback() && a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
    for (const QHostAddress& a : addresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol) return a.toString();
    return {};
}

QString TDatam_Ger::NomeBanco() const
{
    const db::Database& d = database();
    return d.isValid() ? d.target().database : QString();
}

namespace {
// Null until the first datamGer() call, and again once the application has gone.
TDatam_Ger* moduloPrincipal = nullptr;
} // namespace

TDatam_Ger& datamGer()
{
    // The module goes with the application: its record sets hold connections,
    // which must be closed while Qt's connection registry still exists (a
    // static module would outlive it and fail at the program's exit).
    if (!moduloPrincipal) {
        // Has no parent, so the routine registered below is what deletes it.
        moduloPrincipal = new TDatam_Ger;
        // Qt runs this while the application object is being destroyed, and the destructor's Fecha
        // closes the record sets then. Clearing the pointer keeps a later datamGer() call from
        // returning the deleted module.
        qAddPostRoutine([] {
            delete moduloPrincipal;
            moduloPrincipal = nullptr;
        });
    }
    return *moduloPrincipal;
}

} // namespace lavrix::core
