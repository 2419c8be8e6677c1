/*
 * Moves back-office service orders from one Status / SubStatus pair to the next and records each
 * move as a history row. Aceitar, Recusar, Persistir and Clonar share one path: open a
 * transaction, read the order with leOrdem, test its state against m_perfil, write through
 * ServicoPrazos, add the history row, commit. RegistraSolicitacao and RegistraGlosa add just the
 * history row, so the order must already be in the state they test. m_perfil is filled once, in
 * the constructor, and the rules read it from there.
 */
#include "agenda/rules/tagendas_backoffice.h"

#include "agenda/rules/servicosprazo.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

#include <QLocale>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// Ownership compares trimmed codes, so padding in the column does not matter. An empty eu owns
// nothing; without that test a user with no lawyer code would own every order whose Advogado_or is
// blank.
bool dono(const PerfilBackOffice& p, const QString& advogadoOr)
{
    return !p.eu.trimmed().isEmpty() && p.eu.trimmed() == advogadoOr.trimmed();
}

// The order as the transitions read it.
struct Ordem {
    // Must be tested before the other fields: for a missing order they keep their defaults, and
    // status 0 is also a real state.
    bool achada = false;
    bool backOffice = false;
    int status = 0, subStatus = 0;
    QString advogado, advogadoOr, advogadoSol, pasta, fatura, execucao, codMov, uf, comarca;
    int eos = 0;
};

// The folder is left-joined, so an order without a matching folder is still found, with uf and
// comarca empty. NULL numbers read as 0.
Ordem leOrdem(db::Database& db, int ident)
{
    Ordem o;
    db::Query q = db.query(s("SELECT a.BackOffice, a.Status, a.SubStatus, a.Advogado, a.Advogado_or, a.Advogado_sol, a.Pasta, "
                             "a.Fatura, a.Ag_StatusExecucao, a.CodMov, a.Ag_EOS, p.UF, p.Comarca FROM Rirod_Agenda_table a "
                             "LEFT JOIN Rirod_Pastas p ON p.Codigo_Comp = a.Pasta WHERE a.Ident = :i"),
                           {{s("i"), ident}});
    q.exec();
    if (!q.next()) return o;
    o.achada = true;
    o.backOffice = q.value(s("BackOffice")).toInt() != 0;
    o.status = q.value(s("Status")).toInt();
    o.subStatus = q.value(s("SubStatus")).toInt();
    o.advogado = q.value(s("Advogado")).toString();
    o.advogadoOr = q.value(s("Advogado_or")).toString();
    o.advogadoSol = q.value(s("Advogado_sol")).toString();
    o.pasta = q.value(s("Pasta")).toString();
    o.fatura = q.value(s("Fatura")).toString();
    o.execucao = q.value(s("Ag_StatusExecucao")).toString();
    o.codMov = q.value(s("CodMov")).toString();
    o.eos = q.value(s("Ag_EOS")).toInt();
    o.uf = q.value(s("UF")).toString();
    o.comarca = q.value(s("Comarca")).toString();
    return o;
}

// The columns a clone takes from its source order.
const QStringList& colunasClone()
{
    // Ident is left out because the clone gets its own. Advogado, Status, SubStatus, Advogado_or
    // and Ag_StatusExecucao are left out because Clonar sets them itself. BackOffice has to stay
    // in: the transitions refuse an order without it.
    static const QStringList c = {
        s("id_pasta"), s("Pasta"), s("Mov"), s("Data"), s("Data_Prazo"), s("Data_criacao"), s("Data_backoffice"),
        s("CodMov"), s("BackOffice"), s("Advogado_sol"), s("Data_Fech"), s("Aviso_dias"), s("Unidade"),
        s("valor_agenda"), s("prazo_lido"), s("prazo_fatal"), s("Prazo_Interm"), s("AG_tipo"), s("AG_Setor"),
        s("Ag_Prioridade"), s("Data_prazoFim"), s("Ag_EOS"), s("Fatura"), s("P_Cliente"), s("CodAdvogadoEMail")};
    return c;
}

} // namespace

// An administrator may delegate any order at 11; ownership counts just for a back-office user.
// Someone who owns the order but is in no back-office group is refused.
bool PodeDelegar(const PerfilBackOffice& p, int subStatus, const QString& advogadoOr)
{
    if (subStatus != 11) return false;
    return p.backOffice ? (dono(p, advogadoOr) || p.admin) : p.admin;
}

// At 11 the order already has an owner, so accepting it means taking it over from a colleague. The
// present owner is refused, even as administrator, since nothing would change.
bool PodeAceitar(const PerfilBackOffice& p, int subStatus, const QString& advogadoOr)
{
    return (subStatus == 10 || subStatus == 11) && !dono(p, advogadoOr) && (p.backOffice || p.admin);
}

// At 10 any back-office user may refuse. From 11 on the order must be the user's own, unless the
// user is administrator.
bool PodeRecusar(const PerfilBackOffice& p, int subStatus, const QString& advogadoOr)
{
    if (subStatus == 10) return p.backOffice || p.admin;
    if (subStatus == 11 || subStatus == 30 || subStatus == 40) return (p.backOffice && dono(p, advogadoOr)) || p.admin;
    return false;
}

// Takes open orders (status 0) that are past the accepted stage. For example 0 / 50 can be cloned
// by its owner, while 0 / 11 and 2 / 70 cannot.
bool PodeClonar(const PerfilBackOffice& p, int status, int subStatus, const QString& advogadoOr)
{
    if (status != 0) return false;
    if (subStatus == 30 || subStatus == 40 || subStatus == 50 || subStatus == 80)
        return (p.backOffice && dono(p, advogadoOr)) || p.admin;
    return false;
}

// Holds for 2 / 70 alone, the state from which Persistir sends the order back to 0 / 80.
bool PodeValidar(const PerfilBackOffice& p, int status, int subStatus, const QString& advogadoOr)
{
    return status == 2 && subStatus == 70 && ((p.backOffice && dono(p, advogadoOr)) || p.admin);
}

// An unset acesso callback means not administrator. EhBackOffice queries the database here, so
// m_db must be set first, as the initializer list does.
TAgendas_BackOffice::TAgendas_BackOffice(db::Database db, UsuarioPrazo usuario)
    : m_db(std::move(db)), m_usuario(std::move(usuario))
{
    m_perfil.eu = m_usuario.advogado;
    m_perfil.admin = m_usuario.acesso && m_usuario.acesso(QString::fromLatin1(core::access::AgendaAdministrador));
    m_perfil.backOffice = EhBackOffice(m_usuario.advogado);
}

// The login for the history rows comes from the session, and acesso gives the same admin answer
// whatever code it is asked about.
TAgendas_BackOffice::TAgendas_BackOffice(db::Database db, const QString& meuAdvogado, bool admin)
    : m_db(std::move(db))
{
    m_usuario.login = core::session().userCode;
    m_usuario.advogado = meuAdvogado;
    m_usuario.acesso = [admin](const QString&) { return admin; };
    m_perfil.eu = meuAdvogado;
    m_perfil.admin = admin;
    m_perfil.backOffice = EhBackOffice(meuAdvogado);
}

// A lawyer without a group gets NULL from the left join, which reads as 0 and so as false. Asking
// about another lawyer replaces the kept answer but leaves m_perfil as it was.
bool TAgendas_BackOffice::EhBackOffice(const QString& advogado)
{
    // A null m_ultimoCodigo means nothing has been asked yet. A repeated code is answered without
    // a query, so a group change made meanwhile is not seen until another code is asked.
    if (!m_ultimoCodigo.isNull() && advogado == m_ultimoCodigo) return m_ultimaResposta;
    db::Query q = m_db.query(s("SELECT g.BackOffice FROM Rirod_Advogado a LEFT JOIN Rirod_GrupoAdvogado g "
                               "ON g.Codigo = a.GrupoAdv WHERE a.Codigo = :a"),
                             {{s("a"), advogado}});
    q.exec();
    m_ultimoCodigo = advogado.isNull() ? QString(s("")) : advogado;
    m_ultimaResposta = q.next() && q.value(0).toInt() != 0;
    return m_ultimaResposta;
}

QString TAgendas_BackOffice::nomeAdvogado(const QString& codigo)
{
    return m_db.scalar(s("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), codigo}}).toString();
}

// Builds the column list and the value list in step, so the two must grow together. Callers fill
// the struct by position: ident, status, subStatus, anterior, descricao, justificativa,
// correspondente, dono, solicitante; a reordered field would put texts in the wrong columns.
void TAgendas_BackOffice::GravaHistorico(const HistoricoCorrespondente& h)
{
    QStringList colunas{s("ident_agenda"), s("data_operacao"), s("usuario"), s("status")};
    QStringList valores{s(":i"), m_db.dialect().now(), s(":u"), s(":st")};
    db::Params p{{s("i"), h.ident}, {s("u"), m_usuario.login.left(20)}, {s("st"), h.status}};
    // The column name doubles as the parameter name, and longer texts are cut to the given length:
    // a description of 250 characters is stored as its first 200.
    const auto texto = [&](const char* coluna, const QString& v, int tamanho) {
        if (v.isEmpty()) return;
        colunas << s(coluna);
        valores << s(":") + s(coluna);
        p.insert(s(coluna), v.left(tamanho));
    };
    // Zero counts as not given, so a first-hand order leaves ident_agenda_anterior out of the
    // insert. The status does not pass through here, because 0 is a valid status and must be
    // written.
    const auto numero = [&](const char* coluna, int v) {
        if (v <= 0) return;
        colunas << s(coluna);
        valores << s(":") + s(coluna);
        p.insert(s(coluna), v);
    };
    texto("codigo_adv_solicitante", h.solicitante, 14);
    texto("codigo_adv_origem", h.dono, 14);
    texto("codigo_adv_correspondente", h.correspondente, 70);
    texto("descricao", h.descricao, 200);
    texto("justificativa", h.justificativa, 1000);
    numero("SubStatus", h.subStatus);
    numero("ident_agenda_anterior", h.anterior);
    m_db.exec(s("INSERT INTO Rirod_Correspondente_Hist (") + colunas.join(s(", ")) + s(") VALUES (") +
                  valores.join(s(", ")) + s(")"),
              p);
}

// Takes an order at 10 or 11 to 11 and makes me its owner.
bool TAgendas_BackOffice::Aceitar(int ident)
{
    db::Transaction t(m_db);
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || !o.backOffice || !agenda::PodeAceitar(m_perfil, o.subStatus, o.advogadoOr)) return false;
    ServicoPrazos(m_db).altera(ident, {{s("SubStatus"), 11},
                                       {s("Advogado_or"), m_perfil.eu},
                                       {s("Data_backoffice"), core::DataServidor(m_db)}});
    // o was read before the change and still holds the former owner, so the new one is passed from
    // m_perfil.
    GravaHistorico({ident, 0, 11, 0, s("Aceita por Back Office: ") + nomeAdvogado(m_perfil.eu), {}, o.advogado,
                    m_perfil.eu, o.advogadoSol});
    t.commit();
    return true;
}

// Closes the order at 1 / 20 and marks it read. Advogado_or is not touched, so the history names
// the owner as read, who may differ from the administrator refusing.
bool TAgendas_BackOffice::Recusar(int ident, const QString& justificativa)
{
    db::Transaction t(m_db);
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || !o.backOffice || !agenda::PodeRecusar(m_perfil, o.subStatus, o.advogadoOr)) return false;
    ServicoPrazos(m_db).altera(ident, {{s("SubStatus"), 20},
                                       {s("Status"), 1},
                                       {s("prazo_lido"), 1},
                                       {s("Data_backoffice"), core::DataServidor(m_db)}});
    GravaHistorico({ident, 1, 20, 0, s("Recusada por Back Office: ") + nomeAdvogado(m_perfil.eu), justificativa,
                    o.advogado, o.advogadoOr, o.advogadoSol});
    t.commit();
    return true;
}

// Reopens an order from 2 / 70 to 0 / 80 with the same correspondent and owner. At 0 / 80 it can
// be cloned but no longer validated.
bool TAgendas_BackOffice::Persistir(int ident, const QString& justificativa)
{
    db::Transaction t(m_db);
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || !o.backOffice || !agenda::PodeValidar(m_perfil, o.status, o.subStatus, o.advogadoOr)) return false;
    ServicoPrazos(m_db).altera(ident, {{s("SubStatus"), 80}, {s("Status"), 0}});
    GravaHistorico({ident, 0, 80, 0,
                    s("Delegada ao correspondente (") + nomeAdvogado(o.advogado) +
                        s(") para complementação por Back Office: ") + nomeAdvogado(m_perfil.eu),
                    justificativa, o.advogado, o.advogadoOr, o.advogadoSol});
    t.commit();
    return true;
}

// The order of the steps matters: the clone is inserted first because its number is needed by its
// history row and by the document links. Both early returns come before the first write.
int TAgendas_BackOffice::Clonar(int ident)
{
    db::Transaction t(m_db);
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || !o.backOffice || !agenda::PodeClonar(m_perfil, o.status, o.subStatus, o.advogadoOr)) return 0;
    QVariantMap valores;
    {
        db::Query q = m_db.query(s("SELECT ") + colunasClone().join(s(", ")) +
                                     s(" FROM Rirod_Agenda_table WHERE Ident = :i"),
                                 {{s("i"), ident}});
        q.exec();
        if (!q.next()) return 0;
        for (const QString& c : colunasClone()) valores.insert(c, q.value(c));
    }
    // The clone starts without a correspondent, so it can be delegated afresh. The history rows
    // below still name the source order's one.
    valores.insert(s("Advogado"), QVariant());
    valores.insert(s("Status"), 0);
    valores.insert(s("SubStatus"), 11);
    valores.insert(s("Advogado_or"), m_perfil.eu);
    valores.insert(s("Ag_StatusExecucao"), s("Criado"));
    ServicoPrazos servico(m_db);
    // The clone's number comes from its own insert, never from a lookup of
    // similar orders another user may be writing at the same time.
    const int clone = servico.insere(valores);
    if (m_aposInserirClone) m_aposInserirClone(clone);
    // The source ends at 1 / 60, and since PodeClonar asks for status 0 it cannot be cloned a
    // second time.
    servico.altera(ident, {{s("prazo_lido"), 1}, {s("Advogado_or"), m_perfil.eu}, {s("Status"), 1}, {s("SubStatus"), 60}});
    const QString eu = nomeAdvogado(m_perfil.eu);
    GravaHistorico({ident, 1, 60, 0, s("Cancelada por Back Office: ") + eu, {}, o.advogado, m_perfil.eu, o.advogadoSol});
    GravaHistorico({clone, 0, 11, ident, s("Clonada da O.S. ") + QString::number(ident) + s(" por Back Office: ") + eu, {},
                    o.advogado, m_perfil.eu, o.advogadoSol});
    // The links are moved, not copied: afterwards the cancelled order has none. Id_codigo_or is
    // compared as text, hence the numbers turned into strings.
    m_db.exec(s("UPDATE Rirod_GEDlig SET Id_codigo_or = :novo WHERE Id_tabela_or = 'Agenda' AND Id_codigo_or = :velho"),
              {{s("novo"), QString::number(clone)}, {s("velho"), QString::number(ident)}});
    t.commit();
    return clone;
}

// Reads only; an empty answer also covers a missing order and one with a blank service code.
QString TAgendas_BackOffice::PrecoServico(int ident, const QString& correspondente)
{
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || !agenda::PodeDelegar(m_perfil, o.subStatus, o.advogadoOr) || o.codMov.trimmed().isEmpty()) return {};
    // The count tells a service the lawyer does not price from one priced at zero, which would
    // show as (0,00).
    QString sql = s("SELECT COUNT(*) FROM Rirod_Advogado a JOIN Rirod_Corresp_Servico c ON c.CS_Advogado = a.Codigo "
                    "WHERE a.Codigo = :a AND a.Status = 'Ativo' AND a.Correspondente = 1 AND c.CS_TipoServico = :t");
    db::Params p{{s("a"), correspondente}, {s("t"), o.codMov}};
    // A row with a blank district serves every district. When the folder itself has none the
    // condition is dropped, so rows of any district count; the state below works the same way.
    if (!o.comarca.isEmpty()) {
        sql += s(" AND (c.CS_Comarca = :c OR c.CS_Comarca IS NULL OR c.CS_Comarca = '')");
        p.insert(s("c"), o.comarca);
    }
    if (!o.uf.isEmpty()) {
        sql += s(" AND (c.CS_UF = :uf OR c.CS_UF IS NULL OR c.CS_UF = '')");
        p.insert(s("uf"), o.uf);
    }
    if (m_db.scalar(sql, p).toInt() == 0) return {};
    const Currency valor = RetornaValorServico(m_db, correspondente, o.codMov, o.uf, o.comarca);
    // Brazilian format with two decimals: 1234.5 becomes (1.234,50).
    return s("(") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2) + s(")");
}

// Changes nothing in the order. It must run after the delegation has been stored, because it reads
// Status, SubStatus and Advogado back from the table.
bool TAgendas_BackOffice::RegistraSolicitacao(int ident)
{
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || o.status != 0 || o.subStatus != 30 || o.advogado.isNull() || o.eos != 1) return false;
    GravaHistorico({ident, o.status, o.subStatus, 0,
                    s("Solicitada ao correspondente (") + nomeAdvogado(o.advogado) + s(") por BackOffice: ") +
                        nomeAdvogado(m_perfil.eu),
                    {}, o.advogado, o.advogadoOr, o.advogadoSol});
    return true;
}

// Expects the 1 / 90 that GlosaProvidencia leaves, so it belongs after that call.
bool TAgendas_BackOffice::RegistraGlosa(int ident, const QString& justificativa)
{
    const Ordem o = leOrdem(m_db, ident);
    if (!o.achada || o.status != 1 || o.subStatus != 90) return false;
    GravaHistorico({ident, o.status, o.subStatus, 0, s("Pagamento glosado por BackOffice: ") + nomeAdvogado(m_perfil.eu),
                    justificativa, o.advogado, o.advogadoOr, o.advogadoSol});
    return true;
}

// nullopt alone does not mean the order was glossed: a missing order and one already glossed
// answer it too. glosado tells them apart.
std::optional<QString> GlosaProvidencia(db::Database& db, int ident, const UsuarioPrazo& usuario, bool* glosado)
{
    if (glosado) *glosado = false;
    db::Transaction t(db);
    const Ordem o = leOrdem(db, ident);
    if (!o.achada || o.execucao == s("Glosado")) return std::nullopt;
    if (!o.fatura.trimmed().isEmpty())
        return s("Não é possivel Glosar pois esta já foi paga na fatura  ") + o.fatura;
    QVariantMap valores{{s("Status"), 1},
                        {s("Ag_StatusExecucao"), s("Glosado")},
                        {s("Data_confirmacao"), core::DataServidor(db)},
                        {s("SubStatus"), 90}};
    // With Ag_EOS at 1 the value is replaced by the correspondent's current price for the service;
    // otherwise valor_agenda keeps what it had.
    if (o.eos == 1)
        valores.insert(s("valor_agenda"), RetornaValorServico(db, o.advogado, o.codMov, o.uf, o.comarca).toVariant());
    ServicoPrazos(db).altera(ident, valores);
    core::GravaSegNaConexao(db, usuario.login, s("TAgenda"), s("Glosado"), QString::number(ident), o.advogado, o.pasta,
                            Currency(1));
    t.commit();
    // Set after the commit, so a failure that throws earlier leaves it false.
    if (glosado) *glosado = true;
    return std::nullopt;
}

} // namespace lavrix::agenda
