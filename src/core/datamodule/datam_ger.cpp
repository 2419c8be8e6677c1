/*
 * Defines the main data module: a catalogue of named cached lookups, the settings row, named
 * parameters and status lists. The constructor declares the lookups; Abre reads the settings,
 * checks the database version and then opens them in a fixed order, and Fecha closes them.
 * Settings live in m_sistema under lower-case column names, where the typed getters read them.
 * GravaSistema checks a change against the merged row, writes what differs and reads the row
 * again. datamGer hands out the one shared instance.
 */
#include "core/datamodule/datam_ger.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/ui/prompt.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace lavrix::core {

namespace {

// Codes ending in "." are groups, so this filter keeps "1.02" and drops "1.02.". The leading space
// matters, because the text is joined directly to a column name.
const QString kLeaf = QStringLiteral(" NOT LIKE '%.'");

// Lookups that Fecha closes, in its order.
const char* const kFecha[] = {
    "QryUnidade", "QryUnidadeList", "Tcodigo", "TTipoDebite", "TDoc", "Tfornec", "Tcliente", "Thoras", "TSetor",
    "qryTipoVara", "Tferiado", "TAudit", "TAdvogado", "TAdvogadoAtivo", "qryBanco", "Tmoeda", "QryTipoDema",
    "qryTipoDebite_SGRP", "qryRateio", "qryContatoCLi", "qryAdvLogado", "qryTipoOutraParte", "TAdicional",
    "qryAdvOutraParte", "qryEmpreendimento", "qryGrupoFin", "qryLegislacao", "qryPalavrasChaves", "qryRegraVigilo",
    "qryParecerRamo", "qryParecerGrupo", "qryParecerObjeto", "qryParecerTema", "qryTeseEspecifica"};

// The LEFT JOIN keeps themes that have no association, with null PTA columns. A theme associated
// more than once comes back once per association.
QString parecerSql(int tipo)
{
    return QStringLiteral("SELECT A.PTA_Id, A.PTA_IdPai, A.PTA_IdFilho, T.PT_Id, T.Nome, T.Ativo "
                          "FROM Rirod_ParecerTemas T LEFT JOIN Rirod_ParecerTemasAssoc A ON A.PTA_IdFilho = T.PT_Id "
                          "WHERE T.TipoAssunto = %1 ORDER BY T.Nome")
        .arg(tipo);
}

QVariant columnOf(const CachedLookup& l, const QVariantList& row, const char* name)
{
    const int c = l.column(QLatin1String(name));
    // A column absent from the statement, or a row shorter than expected, yields a null value
    // instead of an index out of range.
    return c >= 0 && c < row.size() ? row[c] : QVariant();
}

// Uses the stored number as an index into the captions: 1 with {"Moeda", "Índice"} gives "Índice",
// while 2, a negative number, null or a non-number gives an empty text.
QString textFor(const QVariant& v, std::initializer_list<const char*> texts)
{
    if (v.isNull() || !v.isValid()) return {};
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok || i < 0 || i >= int(texts.size())) return {};
    return QString::fromUtf8(texts.begin()[i]);
}

} // namespace

DatabaseVersionRefused::DatabaseVersionRefused(QString stored, QString required)
    : std::runtime_error("database version below the required version"), m_stored(std::move(stored)),
      m_required(std::move(required))
{
}

// A missing stored version arrives as an empty text, which orders before any non-empty one and is
// therefore refused. Equal versions pass.
bool versaoBancoInferior(const QString& stored, const QString& required)
{
    // QString orders by UTF-16 code units: a plain character comparison.
    return QString::compare(stored, required, Qt::CaseSensitive) < 0;
}

// Declares the lookups with their statements; the reading comes later, through Abre or the
// screens. Every name that the rest of the module passes to open, close or lookup has to be
// declared here.
TDatam_Ger::TDatam_Ger(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Datam_Ger"));
    filtroClientePerfil.clear();

    add("Tcodigo", "SELECT Codigo, Descricao, Valor, DescricaoIng, Ativo FROM Rirod_Codigo WHERE Codigo" + kLeaf +
                       " ORDER BY Descricao");
    add("TTipoDebite", "SELECT * FROM Rirod_TipoDebite WHERE Status = 'Ativo' AND Codigo" + kLeaf +
                           " ORDER BY Descricao");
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
    add("Tcliente", "SELECT Codigo, Nome, Status, Razao, Ing, Desconto, DiaFat, Cob_endereco, Cob_Bairro, Cob_CEP, "
                    "Cob_Cidade, Cob_UF, Carencia, TipoCarencia, PConta, Moeda, Retem, Contato, SolicitanteFT, "
                    "SolicitanteDB, Idioma, CEP, R_ISS, R_INSS, R_CSLL, R_IRRF, R_PIS, R_Cofins, pessoa_fisica, "
                    "Orgao_Publico, TipoCF FROM Rirod_CliFor ORDER BY Razao");
    // The calculated column joins code and description, so code "10" with "Civil" shows as "10 -
    // Civil".
    add("TSetor", "SELECT Codigo, Descricao, SaldoAnt, DataFech, Ativo, Flag_LitisNaoCliOP, Flag_CampoLivre, "
                  "Flag_ValorCampoLivre FROM Rirod_Setor ORDER BY Codigo")
        ->addCalculated({QStringLiteral("Codigo_Descricao"), [](const CachedLookup& l, const QVariantList& r) {
                             return QVariant(columnOf(l, r, "Codigo").toString() + QStringLiteral(" - ") +
                                             columnOf(l, r, "Descricao").toString());
                         }});
    add("Setor_Elemento", "SELECT Codigo, Descricao FROM Rirod_Setor WHERE Ativo = 1 AND Codigo" + kLeaf +
                              " ORDER BY Descricao");
    add("qryTipoVara", "SELECT Codigo, Descricao, Inativo FROM rirod_tipovara ORDER BY Descricao");
    add("Tferiado", "SELECT Dia, Mes, Descricao FROM Rirod_Feriados");
    add("qrySubStatusCPR", "SELECT id, descricao FROM Rirod_CPR_SubStatus ORDER BY descricao");
    add("QryUnidadeList", "SELECT * FROM Rirod_Unidade WHERE Codigo" + kLeaf + " ORDER BY Descricao");
    add("qryLegislacao", "SELECT Codigo, Descricao FROM Rirod_Legislacao");
    add("qryPalavrasChaves", "SELECT * FROM Rirod_PalavraChave");
    add("qryBanco", "SELECT Codigo, Descricao, codCliente, codAdvogado, moeda, contaPertence FROM rirod_banco");
    auto* moeda = add("Tmoeda", "SELECT * FROM Rirod_Moeda ORDER BY Codigo");
    // The three calculated columns turn stored index numbers into the captions of the static text
    // functions further down.
    moeda->addCalculated({QStringLiteral("Tipo_Ext"), [](const CachedLookup& l, const QVariantList& r) {
                              return QVariant(tipoMoedaTexto(columnOf(l, r, "Moeda_Indice")));
                          }});
    moeda->addCalculated({QStringLiteral("Juros_Ext"), [](const CachedLookup& l, const QVariantList& r) {
                              return QVariant(jurosTexto(columnOf(l, r, "Correcao")));
                          }});
    moeda->addCalculated({QStringLiteral("Periodo_Correcao_Ext"), [](const CachedLookup& l, const QVariantList& r) {
                              return QVariant(periodoCorrecaoTexto(columnOf(l, r, "Periodo_correcao")));
                          }});
    add("qryParecerRamo", "SELECT PT_Id, Nome, TipoAssunto, Ativo FROM Rirod_ParecerTemas WHERE TipoAssunto = 1 "
                          "ORDER BY Nome");
    add("qryParecerGrupo", parecerSql(2));
    add("qryParecerObjeto", parecerSql(3));
    add("qryParecerTema", parecerSql(4));
    add("qryTeseEspecifica", parecerSql(5));
    // Both parameters are bound by reabreAuditoria, which therefore has to be the way to open this
    // lookup.
    add("TAudit", "SELECT * FROM Rirod_AUDIT WHERE usuario = :USU AND hora >= :DATAI ORDER BY id_audit");
    add("QryTipoDema", "SELECT * FROM Rirod_TipoDema");
    add("qryTipoDebite_SGRP", "SELECT * FROM Rirod_TipoDebite WHERE Codigo" + kLeaf +
                                  " AND Status = 'Ativo' ORDER BY Descricao");
    add("qryRateio", "SELECT Ident_Rate, Descricao, Status_Rate FROM Rirod_Rateio ORDER BY Descricao");
    // A typed null stands in until a client is chosen. In SQL nothing equals null, so the lookup
    // can open at once and simply holds no rows.
    add("qryContatoCLi", "SELECT * FROM Rirod_Contato_Cli WHERE Cliente = :Cli ORDER BY Nome")
        ->setParams({{QStringLiteral("Cli"), QVariant(QMetaType::fromType<QString>())}});
    // Abre may replace this statement by one that starts from the user's code; see there for what
    // :Codigo means in each case.
    add("qryAdvLogado", "SELECT Codigo, Nome, Unidade, Setor, GrupoAdv FROM Rirod_Advogado WHERE Codigo = :Codigo");
    add("qryTipoOutraParte", "SELECT Tipo, Descricao FROM Rirod_Tipo_OutraParte");
    add("qryEmpreendimento", "SELECT * FROM rirod_empreendimento ORDER BY nome_empreendimento");
    add("qryGrupoFin", "SELECT * FROM rirod_grupofinanceiro ORDER BY nome_grupofinanceiro");
    add("TGrupoCliente", "SELECT * FROM Rirod_GrupoCliente ORDER BY Descricao");
    add("qryRegraVigilo", "SELECT Codigo, nome_regra, dias_regra, hora_primeiro, hora_segunda, usuario, data_criacao "
                          "FROM Rirod_PluvoConfigRegra ORDER BY Codigo");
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
    add("TClienteList", "SELECT Codigo, Nome, Razao, Status, TipoCF FROM Rirod_CliFor ORDER BY Nome");
    add("TUnidade_Inativo", "SELECT * FROM Rirod_Unidade WHERE inativo = 0 ORDER BY Descricao");
    add("qryAdvOutraParte", "SELECT * FROM Rirod_Tipo_OutraParte");
}

TDatam_Ger::~TDatam_Ger()
{
    // Runs while the member containers still exist, which lookup needs in order to find each entry
    // to close.
    Fecha();
}

// The key is lowered so that names match without regard to case, while m_ordem keeps the declared
// spelling and order. The pointer is returned so that calculated columns or parameters can be
// attached directly.
CachedLookup* TDatam_Ger::add(const QString& nome, const QString& sql)
{
    auto* l = new CachedLookup(nome, sql, this);
    m_lookups.insert(nome.toLower(), l);
    m_ordem << nome;
    return l;
}

// An undeclared name gives a null pointer. open and close use the result without a check, so they
// must be given declared names.
CachedLookup* TDatam_Ger::lookup(const QString& nome) const { return m_lookups.value(nome.toLower()); }

db::Database& TDatam_Ger::db() const { return database(); }

void TDatam_Ger::open(const QString& nome)
{
    CachedLookup* l = lookup(nome);
    l->open(db());
    // Setor_Elemento reads the same table and follows TSetor in opening and closing, which is why
    // neither Abre nor kFecha lists it.
    if (nome == QLatin1String("TSetor")) lookup(QStringLiteral("Setor_Elemento"))->open(db());
}

void TDatam_Ger::close(const QString& nome)
{
    CachedLookup* l = lookup(nome);
    l->close();
    if (nome == QLatin1String("TSetor")) lookup(QStringLiteral("Setor_Elemento"))->close();
}

void TDatam_Ger::lerSistema()
{
    auto q = db().query(QStringLiteral("SELECT * FROM Rirod_Default_ ORDER BY Id"));
    q.exec();
    QVariantMap row;
    QStringList columns;
    // With an empty table the columns are still recorded, each with a null value, so the getters
    // answer with empty or zero values and GravaSistema still knows the valid names.
    const bool found = q.next();
    for (int i = 0; i < q.columnCount(); ++i) {
        columns << q.columnName(i);
        // Keys are lowered for lookup without regard to case; the columns list keeps the table's
        // own spelling, which GravaSistema uses in its UPDATE.
        row.insert(q.columnName(i).toLower(), found ? q.value(i) : QVariant());
    }
    // The members are replaced after the whole row has been read, so a failing query leaves the
    // previous values in place.
    m_sistema = row;
    m_colunasSistema = columns;
    m_sistemaAberto = true;
    // Emitted last, so receivers that query the settings already get the new row.
    emit sistemaLido();
}

void TDatam_Ger::RefreshSistema()
{
    // Stays false when the reading throws, so the next GravaSistema reads the row again before
    // comparing against it.
    m_sistemaAberto = false;
    lerSistema();
}

// The order matters. The settings row comes first because the version check depends on it, and the
// user's lawyer row must be open before the component rules, which take sector and group from it.
// Apart from the business units, an exception in a step ends the opening there.
void TDatam_Ger::Abre(bool recarrega)
{
    // 1-2: the settings row and the database version.
    m_sistemaAberto = false;
    lerSistema();
    const QString stored = sistemaTexto(QStringLiteral("Dbversion"));
    const QString required = db::schema::requiredVersion();
    if (versaoBancoInferior(stored, required)) {
        ui::error(QStringLiteral("A Versão do Banco de Dados é inferior a necessária para o funcionamento desta "
                                 "Versão. É necessário a utilização do Programa Basemend. Qualquer dúvida, contacte "
                                 "o seu suporte. Versão do seu banco: ") +
                  stored + QStringLiteral(" Versão mínima necessária :") + required);
        // The row is discarded before throwing, so no settings of a refused database remain
        // readable.
        m_sistemaAberto = false;
        m_sistema.clear();
        throw DatabaseVersionRefused(stored, required);
    }

    // 3-5: the lookups.
    for (const char* n : {"Tcodigo", "TTipoDebite", "TAdvogadoAtivo", "TAdvogado", "Thoras", "TAdicional", "TDoc",
                          "Tfornec", "Tcliente", "TSetor", "qryTipoVara"})
        open(QLatin1String(n));
    // The holiday table belongs to the shared routines; read when present.
    if (db().tableExists(QStringLiteral("Rirod_Feriados"))) open(QStringLiteral("Tferiado"));
    close(QStringLiteral("qrySubStatusCPR"));
    for (const char* n : {"qrySubStatusCPR", "QryUnidadeList", "qryLegislacao", "qryPalavrasChaves", "qryBanco",
                          "Tmoeda", "qryParecerRamo", "qryParecerGrupo", "qryParecerObjeto", "qryParecerTema",
                          "qryTeseEspecifica"})
        open(QLatin1String(n));

    // 7: today's audit rows of the user; the status tables.
    reabreAuditoria();
    IniciaStatusDebite();
    IniciaStatusFichaTempo();

    // 8-9
    for (const char* n : {"QryTipoDema", "qryTipoDebite_SGRP", "qryRateio", "qryContatoCLi"}) open(QLatin1String(n));
    CachedLookup* adv = lookup(QStringLiteral("qryAdvLogado"));
    // The same parameter has two meanings. With the CPFCGC column present, the statement joins
    // Rirod_Sistema and :Codigo is the user's code; without it, the constructor's statement stands
    // and :Codigo is the lawyer's code.
    if (db().columnExists(QStringLiteral("Rirod_Sistema"), QStringLiteral("CPFCGC"))) {
        // The statement is exchanged only while the lookup is closed; the parameter is set either
        // way, so a later run still follows the current session's user.
        if (!adv->isOpen())
            adv->setSql(QStringLiteral("SELECT Adv.Codigo, Adv.Nome, Adv.Unidade, Adv.Setor, Adv.GrupoAdv "
                                       "FROM Rirod_Advogado Adv JOIN Rirod_Sistema Sis ON Sis.CPFCGC = Adv.Codigo "
                                       "WHERE Sis.Codigo = :Codigo"));
        adv->setParams({{QStringLiteral("Codigo"), session().userCode}});
    } else {
        // The login keeps the user's lawyer code in the session.
        adv->setParams({{QStringLiteral("Codigo"), session().lawyerCode}});
    }
    adv->open(db());
    for (const char* n : {"qryTipoOutraParte", "qryEmpreendimento", "qryGrupoFin", "TGrupoCliente"})
        open(QLatin1String(n));

    // 10
    m_gedUsar = sistemaInteiro(QStringLiteral("GED_usar"));
    open(QStringLiteral("qryRegraVigilo"));

    // 11: the user's component rules.
    if (m_componentRules) {
        // The rules are applied through an optional callback. A user without a lawyer row leaves
        // sector and group as the request initialises them. recarrega is handed on as received and
        // affects nothing else here.
        ComponentRulesRequest r;
        r.usuario = session().userCode;
        r.acesso = session().access;
        r.unidade = session().unit;
        r.perfis = m_perfis;
        if (!adv->isEmpty()) {
            r.setor = adv->text(0, QStringLiteral("Setor"));
            r.grupo = adv->text(0, QStringLiteral("GrupoAdv"));
        }
        m_componentRules(db(), r, recarrega);
    }

    // 12
    close(QStringLiteral("qryListaGrupoUsuario"));
    for (const char* n : {"qryListaProduto", "qryListaTipoP", "qryListaRito", "qryListaFase", "qryListaUsuarios",
                          "qryListaGrupoUsuario", "QryUnidadeList"})
        open(QLatin1String(n));

    // 13: the business units; a failure here does not stop the opening.
    try {
        open(QStringLiteral("QryUnidade"));
    } catch (const std::exception&) {
    }

    // 14
    AtualizarParametros();
    m_truncRetencoes = LeParametroInteiro(QStringLiteral("TruncRetencoesImpostos"));
    // Set at the very end: an exception on the way leaves the flag as it was.
    m_aberto = true;
}

void TDatam_Ger::reabreAuditoria()
{
    CachedLookup* audit = lookup(QStringLiteral("TAudit"));
    audit->close();
    // The lower limit is midnight of the day on which this runs. In a session that passes
    // midnight, the list still starts from the earlier day until this is called again.
    audit->setParams({{QStringLiteral("USU"), session().userCode},
                      {QStringLiteral("DATAI"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    audit->open(db());
}

// Only the flags are reset for the settings: m_sistema keeps its values, so the getters go on
// answering from the last row read, while GravaSistema will read it afresh.
void TDatam_Ger::Fecha()
{
    for (const char* n : kFecha) close(QLatin1String(n));
    m_sistemaAberto = false;
    m_aberto = false;
}

void TDatam_Ger::RefreshAdvOutraParte()
{
    lookup(QStringLiteral("qryAdvOutraParte"))->refresh(db());
}

// Holidays carry a day and a month but no year, so an entry 25/12 matches 25 December of any year.
bool TDatam_Ger::EhFeriado(const QDate& data)
{
    CachedLookup* f = lookup(QStringLiteral("Tferiado"));
    if (!f->isOpen()) {
        // Works before Abre too, by opening the lookup on demand. Without a database or a holiday
        // table, no date counts as a holiday.
        if (!db().isValid() || !db().tableExists(QStringLiteral("Rirod_Feriados"))) return false;
        f->open(db());
    }
    for (int r = 0; r < f->count(); ++r)
        if (f->value(r, QStringLiteral("Dia")).toInt() == data.day() &&
            f->value(r, QStringLiteral("Mes")).toInt() == data.month())
            return true;
    return false;
}

// The year 2000 is a leap year, which is what lets 29/2 through; 30/2 and 31/4 fail and show the
// message.
bool TDatam_Ger::FeriadoValido(int dia, int mes)
{
    // Any day of any month, 29 February included.
    if (QDate(2000, mes, dia).isValid()) return true;
    ui::error(QStringLiteral("Data Invalida"));
    return false;
}

// Stops at the first missing item, so the user sees one message at a time. A percentage of 0 is
// accepted, since its text "0" is not empty.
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

QVariant TDatam_Ger::sistemaValor(const QString& coluna) const { return m_sistema.value(coluna.toLower()); }

// A null value and an unknown column both read as an empty text, so a misspelt column name raises
// no error here.
QString TDatam_Ger::sistemaTexto(const QString& coluna) const
{
    const QVariant v = sistemaValor(coluna);
    return v.isNull() ? QString() : v.toString();
}

int TDatam_Ger::sistemaInteiro(const QString& coluna) const { return sistemaValor(coluna).toInt(); }

// Any non-zero number counts as true; null and unknown columns count as false.
bool TDatam_Ger::sistemaLogico(const QString& coluna) const { return sistemaValor(coluna).toInt() != 0; }

QDateTime TDatam_Ger::sistemaData(const QString& coluna) const
{
    const QVariant v = sistemaValor(coluna);
    if (v.isNull()) return {};
    // A date without a time becomes midnight of that day.
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

Currency TDatam_Ger::sistemaMoeda(const QString& coluna) const { return Currency::fromVariant(sistemaValor(coluna)); }

// Only the set of characters is checked, not their order or repetition. "P-C.X" passes, as does an
// empty mask; "C-S" fails for holding both letters, and lower-case letters fail as well.
bool TDatam_Ger::mascaraNumeroPastaValida(const QString& mascara)
{
    static const QString allowed = QStringLiteral("TPCSUX-.");
    for (QChar c : mascara)
        if (!allowed.contains(c)) return false;
    return !(mascara.contains(u'C') && mascara.contains(u'S'));
}

// Returns false after showing a message when a rule is broken, and throws for an unknown column.
// In both cases nothing has been written, since all checks come before the transaction.
bool TDatam_Ger::GravaSistema(const QVariantMap& alteracoes)
{
    // m_sistema is the base for the merge, the audit and the UPDATE, so it has to hold a row
    // before anything is compared.
    if (!m_sistemaAberto) RefreshSistema();
    // Only columns of the row; names as the table spells them.
    QVariantMap novo = m_sistema;
    QMap<QString, QString> nomes;
    for (const QString& c : m_colunasSistema) nomes.insert(c.toLower(), c);
    for (auto it = alteracoes.begin(); it != alteracoes.end(); ++it) {
        const QString key = it.key().toLower();
        // Column names go into the UPDATE as text, so only names read from the table itself are
        // let through. Id is refused because it selects the row to update.
        if (!nomes.contains(key) || key == QLatin1String("id"))
            throw std::invalid_argument("unknown settings column: " + it.key().toStdString());
        novo.insert(key, it.value());
    }
    // Both helpers read the merged row, so a rule over two columns also holds when the caller
    // sends one of them. If one retention flag is already stored as 1, setting just the other is
    // refused.
    auto flag = [&novo](const char* c) { return novo.value(QLatin1String(c)).toInt() != 0; };
    auto text = [&novo](const char* c) {
        const QVariant v = novo.value(QLatin1String(c));
        return v.isNull() ? QString() : v.toString();
    };

    if (flag("usadtbaixaretencao") && flag("retemcpdtvencim")) {
        ui::error(QStringLiteral("Os parâmetros \"Ret. Sobre Dt.Baixa e Mov. Mês.Cont. a pagar\" e \"Ret. Contas a "
                                 "Pagar pelo Mês de Vencimento\" não podem estar simultaneamente marcados. Desmarque "
                                 "um deles."));
        return false;
    }
    const QString grupoVenda = text("lan_g_venda");
    // A sales group must be a group code: "3.01." is accepted, "3.01" is refused, and an empty
    // value means no group is set.
    if (!grupoVenda.isEmpty() && !grupoVenda.endsWith(u'.')) {
        ui::error(QStringLiteral("Grupo de Vendas não pode ser um Codigo, tem que ser um grupo."));
        return false;
    }
    // The fill-in goes into the merged row, so it is saved even if the caller never mentioned this
    // column.
    if (flag("setorcusto") && text("setoroutraparte").trimmed().isEmpty())
        novo.insert(QStringLiteral("setoroutraparte"), QStringLiteral("*"));
    if (!mascaraNumeroPastaValida(text("mask_num_proc"))) {
        ui::error(QStringLiteral("Os Caracteres Válidos para o campo Máscara do Número da Pasta são : T P C S U X - . "
                                 "Os Caracteres C e S não podem estar na máscara ao mesmo tempo."));
        return false;
    }

    db::Transaction t(db());
    // A counter changed by hand leaves an audit row (old value, new value).
    for (auto [coluna, cliente] : {std::pair{"notaf", "Nota"}, std::pair{"numcpr", "CPR"}}) {
        const QVariant antes = m_sistema.value(QLatin1String(coluna));
        const QVariant depois = novo.value(QLatin1String(coluna));
        // Without an old value there is nothing to compare, so giving a counter its first value
        // leaves no audit row.
        if (antes.isNull()) continue;
        if (!depois.isNull() && antes.toString() == depois.toString()) continue;
        // The text may differ while the number is the same, as with "100" and "100.0"; that is no
        // change. Clearing a counter does count as one and is recorded with an empty new value.
        if (!depois.isNull() && antes.toDouble() == depois.toDouble()) continue;
        GravaSeg(QStringLiteral("TParam"), QStringLiteral("Alterar"), antes.toString(),
                 depois.isNull() ? QString() : depois.toString(), QLatin1String(cliente), Currency());
    }
    QStringList sets;
    db::Params params;
    int n = 0;
    for (auto it = novo.begin(); it != novo.end(); ++it) {
        if (it.key() == QLatin1String("id")) continue;
        const QVariant old = m_sistema.value(it.key());
        // Unchanged columns stay out of the UPDATE, so values that someone else saved in them
        // since the row was read are not overwritten. The null test tells a typed null from an
        // equal default such as 0.
        if (old == it.value() && old.isNull() == it.value().isNull()) continue;
        // Numbered parameters p0, p1 and so on cannot collide with :id, which is added afterwards.
        const QString p = QStringLiteral("p%1").arg(n++);
        sets << nomes.value(it.key()) + QStringLiteral(" = :") + p;
        params.insert(p, it.value());
    }
    if (!sets.isEmpty()) {
        params.insert(QStringLiteral("id"), m_sistema.value(QStringLiteral("id")));
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE Id = :id"),
                  params);
    }
    t.commit();
    // Read again after the commit, even if nothing differed, so that m_sistema holds what the
    // database stored and sistemaLido is emitted.
    RefreshSistema();
    return true;
}

void TDatam_Ger::ApagaDebiteExportadoAlterado(bool marcado)
{
    if (marcado)
        ui::information(QStringLiteral("ATENÇÃO selecionando esta opção o sistema irá apagar os debites após "
                                       "exporta-los."));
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
    QString bloqueado = QStringLiteral("Bloqueado");
    // The parameter is read twice: as a logical value it decides whether a custom name applies,
    // and as text it supplies that name. A blank text keeps "Bloqueado".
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
    // At this installation, a user who lacks the full right but has the restricted one does not
    // see codes 1, 3 and 999. The entries are hidden rather than removed, so their descriptions
    // can still be found.
    if (m_instalacao == QLatin1String("Mervot") && !VerificaAcesso(access::StatusDebiteTodos, false) &&
        VerificaAcesso(access::StatusDebiteRestrito, false)) {
        for (StatusDebite& s : m_statusDebite)
            if (s.codigo == QLatin1String("1") || s.codigo == QLatin1String("3") || s.codigo == QLatin1String("999"))
                s.visivel = false;
    }
    int pos = 0;
    // Positions count visible entries only, to match the indexes of ListaStatusDebite. With 1, 3
    // and 999 hidden, codes 0, 2 and 4 get positions 0, 1 and 2, and the hidden ones get -1.
    for (StatusDebite& s : m_statusDebite) s.posicao = s.visivel ? pos++ : -1;
}

QStringList TDatam_Ger::ListaStatusDebite() const
{
    QStringList l;
    for (const StatusDebite& s : m_statusDebite)
        if (s.visivel) l << s.descricao;
    return l;
}

// Turns an index in ListaStatusDebite back into its code. The visibility test keeps -1, a common
// "nothing selected" index, from matching a hidden entry; an unmatched position gives an empty
// text.
QString TDatam_Ger::CodigoStatusDebite(int posicao) const
{
    for (const StatusDebite& s : m_statusDebite)
        if (s.visivel && s.posicao == posicao) return s.codigo;
    return {};
}

// Searches hidden entries as well, so a record whose status the user cannot select still shows its
// description.
QString TDatam_Ger::DescricaoStatusDebite(const QString& codigo) const
{
    for (const StatusDebite& s : m_statusDebite)
        if (s.codigo == codigo) return s.descricao;
    return {};
}

void TDatam_Ger::IniciaStatusFichaTempo()
{
    QString bloqueado = QStringLiteral("Bloqueado");
    QString okBloqueado = QStringLiteral("Ok para Cobrança + Bloqueado");
    if (LeParametroLogico(QStringLiteral("NomenclaturaFTBloqueado"))) {
        const QString t = LeParametroTexto(QStringLiteral("NomenclaturaFTBloqueado"));
        if (!t.trimmed().isEmpty()) {
            bloqueado = t;
            // The combined caption must carry the custom name too: with "Suspenso" the entries
            // read "Suspenso" and "Ok para Cobrança + Suspenso".
            okBloqueado = QStringLiteral("Ok para Cobrança + ") + t;
        }
    }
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
    // The first IPv4 address that is not loopback wins, in the order in which Qt lists them. The
    // second pass accepts loopback for a machine without a network, and no IPv4 at all gives an
    // empty text.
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
    // The target is consulted only for a valid database, so the call also works before a
    // connection exists and then returns an empty name.
    return d.isValid() ? d.target().database : QString();
}

TDatam_Ger& datamGer()
{
    // Built on the first call and destroyed at program exit, when its destructor runs Fecha.
    static TDatam_Ger instance;
    return instance;
}

} // namespace lavrix::core
