/*
 * Maps the deadline record to its table through one array, kCampos, which ties a column name to a
 * member pointer, its save flags and its caption. Reading, inserting, comparing, setting by name
 * and the column lists all walk or search that array, so a column added there reaches them
 * together. The member's type, held in the Membro variant, decides how a value is converted.
 * PrazoStore reads a row into a Prazo and hands a new one to ServicoPrazos; the free functions
 * work on records in memory and run no SQL.
 */
#include "agenda/data/prazostore.h"

#include "agenda/rules/servicosprazo.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <type_traits>
#include <variant>

namespace lavrix::agenda {

using ::lavrix::text::s;

namespace prazostore {

using Membro = std::variant<QString Prazo::*, QDateTime Prazo::*, std::optional<int> Prazo::*, int Prazo::*,
                            bool Prazo::*, double Prazo::*, std::optional<Currency> Prazo::*>;

// Where the record panel's save writes a column.
enum Gravacao : unsigned { kNaInsercao = 1, kNaAlteracao = 2, kCarimbo = 4 /* the user's stamp of the change */ };

// One row of the map. The variant alternative held by membro picks the conversion, so a member of
// a new type needs that type in Membro first. Ident has no row here: it is the key, and
// PrazoStore::le sets it apart. A column with gravacao 0 is still read, compared and passed on by
// PrazoStore::insere, but it is in neither of the record panel's column lists.
struct Campo {
    const char* coluna;
    Membro membro;
    bool vazioGravado = false; // an empty text is written as empty, not as NULL
    unsigned gravacao = 0;     // Gravacao flags
    const char* rotulo = nullptr; // the record panel's caption
};

// Every column of the deadline table with its member.
constexpr Campo kCampos[] = {
    {"Pasta", &Prazo::pasta, true, kNaInsercao | kNaAlteracao, "Pasta"},
    {"id_pasta", &Prazo::idPasta},
    {"Mov", &Prazo::mov, false, kNaInsercao | kNaAlteracao, "Mov. Núm."},
    {"CodMov", &Prazo::codMov, true, kNaInsercao | kNaAlteracao, "Tipo de serviço/Movimentação"},
    {"P_Cliente", &Prazo::cliente, false, kNaInsercao},
    {"Unidade", &Prazo::unidade, false, kNaInsercao | kNaAlteracao, "Unidade"},
    {"AG_Setor", &Prazo::setor},
    {"WF_Id", &Prazo::workflow},
    {"Advogado", &Prazo::advogado, false, kNaInsercao | kNaAlteracao, "Prazo Para"},
    {"Advogado_or", &Prazo::advogadoOr, false, kNaInsercao | kNaAlteracao, "Inserido Por (dono)"},
    {"Advogado_sol", &Prazo::advogadoSol},
    {"CodAdvogadoEMail", &Prazo::advogadoEmail, false, kNaInsercao | kNaAlteracao},
    {"user_update_ag", &Prazo::usuarioAlteracao, false, kNaInsercao | kNaAlteracao | kCarimbo},
    {"Data", &Prazo::data, false, kNaInsercao | kNaAlteracao, "Data"},
    {"Data_Prazo", &Prazo::dataPrazo, false, kNaInsercao | kNaAlteracao, "Prazo"},
    {"prazo_fatal", &Prazo::prazoFatal, false, kNaInsercao | kNaAlteracao, "Prazo Fatal"},
    {"Aviso_dias", &Prazo::avisoDias, false, kNaInsercao | kNaAlteracao, "Avisar Antes (dias):"},
    {"Data_prazoFim", &Prazo::dataPrazoFim},
    {"Data_Fech", &Prazo::dataFechamento, false, kNaInsercao | kNaAlteracao, "Data Fechamento"},
    {"Data_criacao", &Prazo::dataCriacao},
    {"Data_backoffice", &Prazo::dataBackOffice},
    {"Data_delegacao", &Prazo::dataDelegacao},
    {"Data_correspondente", &Prazo::dataCorrespondente},
    {"Data_cumprimento", &Prazo::dataCumprimento},
    {"Data_confirmacao", &Prazo::dataConfirmacao},
    {"date_update_ag", &Prazo::momentoAlteracao, false, kNaInsercao | kNaAlteracao | kCarimbo},
    {"Status", &Prazo::status, false, kNaInsercao | kNaAlteracao, "Status"},
    {"Ag_EOS", &Prazo::ordemServico},
    {"AG_tipo", &Prazo::tipo},
    {"Ag_StatusExecucao", &Prazo::statusExecucao},
    {"Ag_Prioridade", &Prazo::prioridade, false, kNaInsercao | kNaAlteracao, "Prioridade"},
    {"prazo_lido", &Prazo::lido, false, kNaInsercao | kNaAlteracao},
    {"Prazo_Interm", &Prazo::confirmarCumprimento, false, kNaInsercao | kNaAlteracao, "Confirmar Cumprimento"},
    {"prazo_remarcado", &Prazo::remarcado},
    {"SubStatus_Prazo", &Prazo::subStatusPrazo, false, kNaAlteracao},
    {"BackOffice", &Prazo::backOffice},
    {"SubStatus", &Prazo::subStatus},
    {"status_correspondente", &Prazo::statusCorrespondente},
    {"valor_agenda", &Prazo::valor, false, kNaInsercao | kNaAlteracao, "Valor"},
    {"valor_faturado", &Prazo::valorFaturado},
    {"Fatura", &Prazo::fatura},
    {"Obs", &Prazo::obs, false, kNaInsercao | kNaAlteracao, "Obs"},
    {"AudienciaVirtual", &Prazo::audienciaVirtual, false, kNaInsercao | kNaAlteracao, "Audiência virtual"},
    {"LinkAudiencia1", &Prazo::linkAudiencia1, false, kNaInsercao | kNaAlteracao, "Link para Audiência I"},
    {"LinkAudiencia2", &Prazo::linkAudiencia2, false, kNaInsercao | kNaAlteracao, "Link para Audiência II"},
    {"EProtocolo", &Prazo::protocoloEletronico, false, kNaInsercao | kNaAlteracao},
    {"IDDistribuicaoProtocolo", &Prazo::distribuicaoProtocolo, false, kNaInsercao | kNaAlteracao},
    {"QtdArqsProtocolo", &Prazo::arquivosProtocolo, false, kNaInsercao | kNaAlteracao},
    {"formulario_id", &Prazo::formulario},
    {"envio_alerta", &Prazo::envioAlerta},
    {"lat_cumpri_prazo", &Prazo::latitudeCumprimento},
    {"lon_cumpri_prazo", &Prazo::longitudeCumprimento},
    {"chaveSync", &Prazo::chaveSync},
};

// The visitors get M from decltype, which yields a reference and often a const one. Stripping both
// lets const QString& match QString; without that no branch would match and every value would go
// to the final money branch.
template <typename T, typename M>
constexpr bool eh = std::is_same_v<std::remove_cvref_t<M>, T>;

void le(const db::Query& q, const Campo& c, Prazo& p)
{
    const QString coluna = s(c.coluna);
    // Dates, optional numbers and money ask this flag, so NULL stays an absent value and does not
    // become zero. Plain int, bool and double members have no absent state and skip it.
    const bool nulo = q.isNull(coluna);
    std::visit(
        [&](auto m) {
            auto& v = p.*m;
            using M = decltype(v);
            if constexpr (eh<QString, M>) v = q.value(coluna).toString();
            else if constexpr (eh<QDateTime, M>) v = nulo ? QDateTime() : q.dateTime(coluna);
            else if constexpr (eh<std::optional<int>, M>) v = nulo ? std::nullopt : std::optional<int>(q.toInt(coluna));
            else if constexpr (eh<int, M>) v = q.toInt(coluna);
            else if constexpr (eh<bool, M>) v = q.toInt(coluna) != 0;
            else if constexpr (eh<double, M>) v = q.toDouble(coluna);
            else v = nulo ? std::nullopt : std::optional<Currency>(q.money(coluna));
        },
        c.membro);
}

// The column's value as the table holds it.
QVariant valor(const Prazo& p, const Campo& c)
{
    // A null text gives an invalid QVariant while an empty, non-null one stays an empty text. A
    // false flag gives 0 and money gives a double; valorGravado treats these cases differently.
    return std::visit(
        [&](auto m) -> QVariant {
            const auto& v = p.*m;
            using M = decltype(v);
            if constexpr (eh<QString, M>) return v.isNull() ? QVariant() : QVariant(v);
            else if constexpr (eh<QDateTime, M>) return v.isValid() ? QVariant(v) : QVariant();
            else if constexpr (eh<std::optional<int>, M>) return v ? QVariant(*v) : QVariant();
            else if constexpr (eh<int, M>) return v;
            else if constexpr (eh<bool, M>) return v ? 1 : 0;
            else if constexpr (eh<double, M>) return v;
            else return v ? QVariant(v->toDouble()) : QVariant();
        },
        c.membro);
}

// What a new deadline is written with: absent values as NULL, so the
// deadline services leave them to the column's default.
QVariant valorGravado(const Prazo& p, const Campo& c)
{
    // Three types depart from valor here: an empty text becomes NULL unless the row sets
    // vazioGravado (Pasta and CodMov do), a false flag becomes NULL, and money goes through
    // Currency's own variant. The rest falls through to valor, so ordemServico false is sent as
    // NULL but tipo 0, a plain int, is sent as 0.
    if (const auto* m = std::get_if<QString Prazo::*>(&c.membro)) {
        const QString& v = p.**m;
        return v.isEmpty() && !c.vazioGravado ? QVariant() : QVariant(v);
    }
    if (const auto* m = std::get_if<bool Prazo::*>(&c.membro)) return p.**m ? QVariant(1) : QVariant();
    if (const auto* m = std::get_if<std::optional<Currency> Prazo::*>(&c.membro))
        return p.**m ? (p.**m)->toVariant() : QVariant();
    return valor(p, c);
}

// Drops the milliseconds, so 10:15:30.120 and 10:15:30.900 give the same text. An invalid date
// gives an empty text, which equals another invalid date and differs from any valid one.
QString segundos(const QDateTime& d) { return d.isValid() ? d.toString(s("yyyy-MM-dd hh:mm:ss")) : QString(); }

// Null and empty texts count as equal. Optionals use their own comparison, so an absent number
// differs from 0.
bool iguais(const Prazo& a, const Prazo& b, const Campo& c)
{
    return std::visit(
        [&](auto m) {
            using M = decltype(a.*m);
            if constexpr (eh<QDateTime, M>) return segundos(a.*m) == segundos(b.*m);
            else if constexpr (eh<QString, M>) return (a.*m).isEmpty() ? (b.*m).isEmpty() : a.*m == b.*m;
            else return a.*m == b.*m;
        },
        c.membro);
}

// Sets the member from a value as the table or a listing holds it.
void define(Prazo& p, const Campo& c, const QVariant& v)
{
    const bool nulo = !v.isValid() || v.isNull();
    std::visit(
        [&](auto m) {
            auto& alvo = p.*m;
            using M = decltype(alvo);
            if constexpr (eh<QString, M>) alvo = nulo ? QString() : v.toString();
            else if constexpr (eh<QDateTime, M>) alvo = nulo ? QDateTime() : v.toDateTime();
            else if constexpr (eh<std::optional<int>, M>) alvo = nulo ? std::nullopt : std::optional<int>(v.toInt());
            else if constexpr (eh<int, M>) alvo = v.toInt();
            else if constexpr (eh<bool, M>) alvo = v.toInt() != 0;
            else if constexpr (eh<double, M>) alvo = v.toDouble();
            else alvo = nulo ? std::nullopt : std::optional<Currency>(Currency::fromVariant(v));
        },
        c.membro);
}

// The pointer goes into the constant array, so it stays valid for the whole run. The full name
// must match apart from case: "data_prazo" finds Data_Prazo, "prazo" finds nothing and gives
// nullptr.
const Campo* campoDe(const QString& coluna)
{
    for (const Campo& c : kCampos)
        if (coluna.compare(QLatin1String(c.coluna), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

} // namespace prazostore

// get_if is null for rows whose member has another type, so pointers are compared within one type
// only: &Prazo::dataPrazo gives "Data_Prazo". A member without a row, such as ident, gives an
// empty text.
template <typename T>
QString ColunaPrazo(T Prazo::*membro)
{
    for (const prazostore::Campo& c : prazostore::kCampos)
        if (const auto* m = std::get_if<T Prazo::*>(&c.membro); m && *m == membro) return s(c.coluna);
    return {};
}

// The header only declares the template, so other sources link against these instantiations. There
// is one for each type in Membro; a type added there needs its own line here.
template QString ColunaPrazo(QString Prazo::*);
template QString ColunaPrazo(QDateTime Prazo::*);
template QString ColunaPrazo(std::optional<int> Prazo::*);
template QString ColunaPrazo(int Prazo::*);
template QString ColunaPrazo(bool Prazo::*);
template QString ColunaPrazo(double Prazo::*);
template QString ColunaPrazo(std::optional<Currency> Prazo::*);

QString NomeColunaPrazo(const QString& coluna)
{
    const prazostore::Campo* c = prazostore::campoDe(coluna);
    return c ? s(c->coluna) : QString();
}

// An unknown name leaves the record untouched, and the empty answer is the caller's sign of that.
QString DefineColunaPrazo(Prazo& p, const QString& coluna, const QVariant& v)
{
    const prazostore::Campo* c = prazostore::campoDe(coluna);
    if (!c) return {};
    prazostore::define(p, *c, v);
    return s(c->coluna);
}

// The test against entre is case-sensitive although campoDe is not: "data" is skipped when entre
// holds "Data". The map's keys keep the spelling used in colunas.
QVariantMap ValoresColunasPrazo(const Prazo& p, const QStringList& colunas, const QSet<QString>& entre)
{
    QVariantMap valores;
    for (const QString& coluna : colunas)
        if (entre.contains(coluna))
            if (const prazostore::Campo* c = prazostore::campoDe(coluna)) valores.insert(coluna, prazostore::valor(p, *c));
    return valores;
}

std::optional<Prazo> PrazoStore::le(int ident)
{
    db::Query q = m_db.select(s("SELECT * FROM Rirod_agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    if (!q.next()) return std::nullopt;
    Prazo p;
    // No row of kCampos carries the key, so it is copied from the argument. The loop below reads
    // every mapped column by name, which is why the query selects them all.
    p.ident = ident;
    for (const prazostore::Campo& c : prazostore::kCampos) prazostore::le(q, c, p);
    return p;
}

// Every mapped column goes into the map, absent ones as null values. prazo.ident is not among them
// and has no effect; the number comes from the service's answer.
int PrazoStore::insere(const Prazo& prazo)
{
    QVariantMap valores;
    for (const prazostore::Campo& c : prazostore::kCampos) valores.insert(s(c.coluna), prazostore::valorGravado(prazo, c));
    return ServicoPrazos(m_db).insere(valores);
}

// Built on the first call and kept for the run, so callers may hold the reference. The order is
// that of kCampos.
const QStringList& ColunasPrazo()
{
    static const QStringList colunas = [] {
        QStringList l;
        for (const prazostore::Campo& c : prazostore::kCampos) l << s(c.coluna);
        return l;
    }();
    return colunas;
}

// An invalid QVariant can mean an absent value or an unknown column; NomeColunaPrazo tells the two
// apart.
QVariant ValorColunaPrazo(const Prazo& p, const QString& coluna)
{
    const prazostore::Campo* c = prazostore::campoDe(coluna);
    return c ? prazostore::valor(p, *c) : QVariant();
}

namespace prazostore {

// Takes a column when it shares any bit with the mask. P_Cliente (1) is listed for inserts only,
// SubStatus_Prazo (2) for changes only, Data (1 | 2 = 3) for both.
QStringList colunasCom(unsigned gravacao)
{
    QStringList l;
    for (const Campo& c : kCampos)
        if (c.gravacao & gravacao) l << s(c.coluna);
    return l;
}

} // namespace prazostore

const QStringList& ColunasInsercaoPrazo()
{
    static const QStringList c = prazostore::colunasCom(prazostore::kNaInsercao);
    return c;
}

const QStringList& ColunasAlteracaoPrazo()
{
    static const QStringList c = prazostore::colunasCom(prazostore::kNaAlteracao);
    return c;
}

// A column without a caption, such as prazo_lido, and an unknown name both come back as the caller
// spelled them.
QString RotuloCampoPrazo(const QString& coluna)
{
    const prazostore::Campo* c = prazostore::campoDe(coluna);
    return c && c->rotulo ? s(c->rotulo) : coluna;
}

// True for user_update_ag and date_update_ag, the rows that carry kCarimbo.
bool CarimboPrazo(const QString& coluna)
{
    const prazostore::Campo* c = prazostore::campoDe(coluna);
    return c && (c->gravacao & prazostore::kCarimbo);
}

// The stamp columns are compared like the others, so a difference in them alone is listed too;
// CarimboPrazo lets a caller tell them apart. ident is not compared.
QStringList ColunasAlteradasPrazo(const Prazo& antes, const Prazo& depois)
{
    QStringList mudadas;
    for (const prazostore::Campo& c : prazostore::kCampos)
        if (!prazostore::iguais(antes, depois, c)) mudadas << s(c.coluna);
    return mudadas;
}

} // namespace lavrix::agenda
