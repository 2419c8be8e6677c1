/*
 * Hands a deadline or a back-office service order to another lawyer, and lists and labels the
 * correspondents such an order can go to. Single and bulk delegation share one routine: it reads
 * the deadline into a snapshot, runs the access checks and then the target checks, and writes
 * everything in one transaction. The snapshot is taken before the write, so the history line, the
 * audit row and the copy still know the old lawyer. The access checks can also be asked alone,
 * without writing. The correspondent list is queried, priced and then sorted, in that order.
 */
#include "agenda/rules/delegacaoprazo.h"

#include "agenda/rules/ajusteagenda.h"

#include "agenda/rules/copiasprazo.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/rules/tagendas_backoffice.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QLocale>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

bool parametroDelegacaoprazo(const char* nome) { return core::datamGer().LeParametroLogico(s(nome)); }

// A user whose acesso callback is not set counts as having no right at all, instead of failing on
// the call.
bool temAcessoDelegacaoprazo(const UsuarioPrazo& u, const char* codigo) { return u.acesso && u.acesso(QString::fromLatin1(codigo)); }

// The deadline as the delegation reads it.
struct PrazoDelegado {
    bool achado = false;
    bool backOffice = false;
    int status = 0, subStatus = 0;
    QString advogado, advogadoOr, nomeAntigo, pasta, setorPasta, unidade, subStatusDesc;
    // Tells whether the code in Advogado matches a row of Rirod_Advogado; ordinary deadlines are
    // not delegated without it, service orders are.
    bool advogadoExiste = false;
};

PrazoDelegado lePrazoDelegacaoprazo(db::Database& db, int ident)
{
    PrazoDelegado p;
    // The joins are LEFT so that a deadline with no known lawyer, folder or sub-status still comes
    // back, with those texts empty.
    db::Query q = db.query(
        s("SELECT a.BackOffice, a.Status, a.SubStatus, a.Advogado, a.Advogado_or, a.Pasta, a.Unidade, d.Codigo AS AdvCodigo, "
          "d.Nome AS NomeAdv, p.Setor, ss.descricao AS SubDesc FROM Rirod_Agenda_table a "
          "LEFT JOIN Rirod_Advogado d ON d.Codigo = a.Advogado LEFT JOIN Rirod_Pastas p ON p.Codigo_Comp = a.Pasta "
          "LEFT JOIN Rirod_Agenda_SubStatus ss ON ss.codigo = a.SubStatus WHERE a.Ident = :i"),
        {{s("i"), ident}});
    q.exec();
    // The caller must look at achado first: for a missing deadline the other fields keep their
    // defaults, which look like ordinary values.
    if (!q.next()) return p;
    p.achado = true;
    p.backOffice = q.value(s("BackOffice")).toInt() != 0;
    p.status = q.value(s("Status")).toInt();
    p.subStatus = q.value(s("SubStatus")).toInt();
    p.advogado = q.value(s("Advogado")).toString();
    p.advogadoOr = q.value(s("Advogado_or")).toString();
    p.pasta = q.value(s("Pasta")).toString();
    p.unidade = q.value(s("Unidade")).toString();
    // Taken from the joined table's key and not from a.Advogado, which may hold a code that no
    // lawyer has.
    p.advogadoExiste = !q.value(s("AdvCodigo")).isNull();
    p.nomeAntigo = q.value(s("NomeAdv")).toString();
    p.setorPasta = q.value(s("Setor")).toString();
    p.subStatusDesc = q.value(s("SubDesc")).toString();
    return p;
}

// The access refusals of a delegation, in their order; empty when the user
// may delegate the deadline.
QString recusaPermissao(const PrazoDelegado& p, const OpcoesDelegacao& o, bool ordemBackOffice, TAgendas_BackOffice& backOffice)
{
    const UsuarioPrazo& u = o.usuario;
    // The empty test matters: without it a user with no lawyer code would count as responsible for
    // a deadline that has no lawyer.
    const bool souResponsavel = !u.advogado.isEmpty() && u.advogado == p.advogado;
    // For a service order the profile, sub-status and original lawyer decide alone; none of the
    // ordinary checks below is reached.
    if (ordemBackOffice) {
        if (!PodeDelegar(backOffice.perfil(), p.subStatus, p.advogadoOr))
            return s("Você não tem acesso para delegar prazos no SubStatus: ") + p.subStatusDesc;
        return {};
    }
    if (souResponsavel && parametroDelegacaoprazo("RestringeDelegacaoAdvResp") && !temAcessoDelegacaoprazo(u, core::access::AgendaDelegaPropria))
        return s("Voce não tem acesso para delegar este prazo.");
    // A folder without a sector passes the sector half, but the unit is compared even when blank:
    // a deadline with unit "" is refused to a user of unit "SP".
    if (TemAjusteAgenda(o.instalacao, DiferencaAgenda::SomenteSetorUnidade) &&
        !temAcessoDelegacaoprazo(u, core::access::AgendaOutroSetorMervot) && !u.novaRegraPrazos &&
        ((!p.setorPasta.isEmpty() && p.setorPasta != u.setor) || p.unidade != u.unidade))
        return s("Você não tem acesso para delegar prazos de outro setor de custo ou unidade que não seja o seu.");
    // Reached by users who are neither the current nor the original lawyer; which right they need
    // depends on the installation.
    if (!souResponsavel && !(u.advogado == p.advogadoOr && !u.advogado.isEmpty())) {
        const bool pode = TemAjusteAgenda(o.instalacao, DiferencaAgenda::DelegaPeloCodigoProprio) ? temAcessoDelegacaoprazo(u, core::access::AgendaDelegaPirk)
                                                     : temAcessoDelegacaoprazo(u, core::access::AgendaAdministrador);
        if (!pode) return s("Voce não tem acesso para delegar este prazo.");
    }
    return {};
}

bool delega(db::Database& db, int ident, const QString& alvo, const OpcoesDelegacao& o, bool lote)
{
    const UsuarioPrazo& u = o.usuario;
    const QString numero = QString::number(ident);
    // Ends a refusal in one of two ways: false lets a bulk run go on to its next deadline, Abort
    // unwinds the caller's whole operation.
    const auto recusa = [&](const QString& mensagem) {
        ui::error(mensagem);
        if (o.continua) return false;
        throw ui::Abort();
    };

    // The bulk run skips this message; there a missing deadline ends in the silent false after the
    // snapshot is read.
    if (!lote && !db.scalar(s("SELECT 1 FROM Rirod_Agenda_table WHERE Ident = :i"), {{s("i"), ident}}).isValid()) {
        ui::error(s("Erro ao localizar o prazo ( ") + numero + s(")"));
        return false;
    }
    // Aborts even with continua set, as do an unknown target and a database error: continua
    // softens only what goes through recusa.
    if (alvo.trimmed().isEmpty()) throw ui::Abort();
    db::Query qAlvo = db.query(s("SELECT Nome FROM Rirod_Advogado WHERE Codigo = :a"), {{s("a"), alvo}});
    qAlvo.exec();
    const bool alvoExiste = qAlvo.next();
    const QVariant nomeAlvo = alvoExiste ? qAlvo.value(0) : QVariant();
    if (!alvoExiste) {
        ui::warning(s("Não foi encontrado o responsável para ser delegado !"));
        throw ui::Abort();
    }

    const bool modoBackOffice = parametroDelegacaoprazo("BackOfficeDeProvidencia");
    const PrazoDelegado p = lePrazoDelegacaoprazo(db, ident);
    if (!p.achado) return false;
    const bool ordemBackOffice = modoBackOffice && p.backOffice;
    // An ordinary deadline is found only with its responsible lawyer.
    if (!ordemBackOffice && !p.advogadoExiste) return false;

    const bool admin = temAcessoDelegacaoprazo(u, core::access::AgendaAdministrador);
    TAgendas_BackOffice backOffice(db, u);
    if (const QString r = recusaPermissao(p, o, ordemBackOffice, backOffice); !r.isEmpty()) return recusa(r);
    // With original lawyer A1 and current lawyer B2, a target of B2 is refused in any case, while
    // A1 is accepted when PermitirDelegarParaAdvOriginal is on.
    if ((alvo == p.advogadoOr && !parametroDelegacaoprazo("PermitirDelegarParaAdvOriginal")) || alvo == p.advogado)
        return recusa(s("O prazo não pode ser delegado para o advogado original") + s(lote ? "\r\n" : "\n") +
                      s("ou para o advogado destinatário."));

    const QString agora = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QString texto = ordemBackOffice
                              ? s("Ordem de Serviço delegada para ") + nomeAlvo.toString() + s(" por ") + u.login + s(" em ") + agora
                              : s("Prazo repassado de ") + p.nomeAntigo + s(" para ") + nomeAlvo.toString() + s(" por ") +
                                    u.login + s(" em ") + agora;
    try {
        // The transaction object lives inside the try, so it is already destroyed when the handler
        // shows its message and waits for the user.
        db::Transaction t(db);
        // The deadline becomes unread for its new lawyer and goes to sub-status 30 whatever it had
        // before; Status is not among the values.
        QVariantMap valores{{s("Advogado"), alvo},
                            {s("prazo_lido"), 0},
                            {s("Data_delegacao"), core::DataServidor(db)},
                            {s("SubStatus"), 30}};
        // The delegating user becomes the original lawyer of the order. If B2 passes it to C3, a
        // later delegation back to B2 meets the original-lawyer refusal above. A user without a
        // code leaves the column as it was.
        if (ordemBackOffice && !u.advogado.isEmpty()) valores.insert(s("Advogado_or"), u.advogado);
        ServicoPrazos(db).altera(ident, valores);
        SP_Atualizar_Observacao_prazo(db, 0, ident, texto, 1, u.login);
        backOffice.RegistraSolicitacao(ident);
        // Records the old lawyer and the status from the snapshot, not the new target, whose name
        // is in the history line.
        core::GravaSegNaConexao(db, u.login, s(lote ? "TAgendaMultiSelecao" : "TAgenda"), s("Delegado"), numero, p.advogado,
                                p.pasta, Currency(p.status));
        t.commit();
    } catch (const db::DbError& e) {
        ui::error(s("Erro ao delegar prazo !") + s("\n") + QString::fromUtf8(e.what()));
        throw ui::Abort();
    }

    // Runs after the commit, so a user who may not add copies gets a warning while the delegation
    // stands and the result is still true.
    if (!lote && o.copia) {
        const QString semPermissao =
            s("Prazo delegado com sucesso. Porém o usuário não possui permissão para adicionar \"Com cópia para:\".");
        // An ordinary deadline failing this same test was already refused in recusaPermissao, so
        // here it can only stop service orders, which skip it there.
        if (TemAjusteAgenda(o.instalacao, DiferencaAgenda::SomenteSetorUnidade) &&
            !temAcessoDelegacaoprazo(u, core::access::AgendaOutroSetorMervot) && !u.novaRegraPrazos &&
            ((!p.setorPasta.isEmpty() && p.setorPasta != u.setor) || p.unidade != u.unidade)) {
            ui::warning(semPermissao);
        } else if ((!u.advogado.isEmpty() && u.advogado == p.advogadoOr) || admin) {
            // Asks first whether the old lawyer already has a copy, so that delegating the
            // deadline again does not add a second row for him.
            if (!p.advogado.isEmpty() && !FiltrarAdvogadosJaEmCopia(db, ident, p.advogado))
                db.exec(s("INSERT INTO Rirod_Copia_prazo (Ident_Agenda, Advogado) VALUES (:i, :a)"),
                        {{s("i"), ident}, {s("a"), p.advogado}});
        } else {
            ui::warning(semPermissao);
        }
    }
    return true;
}

} // namespace

// An empty answer covers access only: DelegaPrazo can still refuse the target, or return false for
// an ordinary deadline whose lawyer is not registered.
QString RecusaPermissaoDelegacao(db::Database& db, int ident, const OpcoesDelegacao& opcoes)
{
    const PrazoDelegado p = lePrazoDelegacaoprazo(db, ident);
    if (!p.achado) return s("Erro ao localizar o prazo ( ") + QString::number(ident) + s(")");
    const bool ordemBackOffice = parametroDelegacaoprazo("BackOfficeDeProvidencia") && p.backOffice;
    TAgendas_BackOffice backOffice(db, opcoes.usuario);
    return recusaPermissao(p, opcoes, ordemBackOffice, backOffice);
}

bool DelegaPrazo(db::Database& db, int ident, const QString& alvo, const OpcoesDelegacao& opcoes)
{
    return delega(db, ident, alvo, opcoes, false);
}

bool DelegaPrazoLote(db::Database& db, int ident, const QString& alvo, bool continua, const OpcoesDelegacao& opcoes)
{
    // Works on a copy because the caller's options are const; the continua argument replaces the
    // one inside them, and copia has no effect in bulk.
    OpcoesDelegacao o = opcoes;
    o.continua = continua;
    return delega(db, ident, alvo, o, true);
}

QList<CorrespondenteLista> ListaCorrespondentes(db::Database& db, const QString& codMov, const QString& uf,
                                                const QString& comarca, OrdemCorrespondentes ordem, bool somenteDelegaveis)
{
    QList<CorrespondenteLista> lista;
    db::Params p;
    QString sql;
    if (codMov.trimmed().isEmpty()) {
        // Without a movement code the state, the district and somenteDelegaveis do not filter
        // anything.
        sql = s("SELECT a.Codigo, a.Nome, a.Cidade FROM Rirod_Advogado a WHERE a.Status = 'Ativo' AND a.Correspondente = 1");
    } else {
        // The condition on CS_TipoServico drops lawyers without that service despite the LEFT
        // JOIN. MAX with GROUP BY gives one row per lawyer and prefers a filled value: districts
        // "" and "Campinas" give "Campinas".
        sql = s("SELECT a.Codigo, a.Nome, a.Cidade, MAX(c.CS_UF) AS UF, MAX(c.CS_Comarca) AS Comarca, MAX(c.CS_Email) AS Email "
                "FROM Rirod_Advogado a LEFT JOIN Rirod_Corresp_Servico c ON c.CS_Advogado = a.Codigo "
                "WHERE a.Status = 'Ativo' AND a.Correspondente = 1 AND c.CS_TipoServico = :t");
        if (somenteDelegaveis) sql += s(" AND a.VisualizarDelegaAgenda = 1");
        p.insert(s("t"), codMov);
        if (!comarca.isEmpty()) {
            // A service row with no district passes for every district; the state filter below
            // works the same way.
            sql += s(" AND (c.CS_Comarca = :c OR c.CS_Comarca IS NULL OR c.CS_Comarca = '')");
            p.insert(s("c"), comarca);
        }
        if (!uf.isEmpty()) {
            sql += s(" AND (c.CS_UF = :uf OR c.CS_UF IS NULL OR c.CS_UF = '')");
            p.insert(s("uf"), uf);
        }
        sql += s(" GROUP BY a.Codigo, a.Nome, a.Cidade");
    }
    db::Query q = db.query(sql, p);
    q.exec();
    while (q.next()) {
        CorrespondenteLista c;
        c.codigo = q.value(0).toString();
        c.nome = q.value(1).toString();
        c.cidade = q.value(2).toString();
        // Columns 3 to 5 exist only in the query with a movement code, so this test must stay the
        // same as the one that chose the SQL.
        if (codMov.trimmed().isEmpty()) {
            c.uf = s("UF");
        } else {
            c.uf = q.value(3).toString();
            c.comarca = q.value(4).toString();
            c.email = q.value(5).toString();
        }
        lista << c;
    }
    // Prices need the state and district just read, and must be filled in before the sort, which
    // compares them.
    if (!codMov.trimmed().isEmpty())
        for (CorrespondenteLista& c : lista) c.valor = RetornaValorServico(db, c.codigo, codMov, c.uf, c.comarca);
    // Equal prices fall back to the name: Bruno 50, Ana 50, Caio 30 become Caio, Ana, Bruno.
    // Without a movement code all values are equal, so both orders give the names.
    std::stable_sort(lista.begin(), lista.end(), [ordem](const CorrespondenteLista& a, const CorrespondenteLista& b) {
        if (ordem == OrdemCorrespondentes::MenorPreco && !(a.valor == b.valor)) return a.valor < b.valor;
        return a.nome.localeAwareCompare(b.nome) < 0;
    });
    return lista;
}

QString TextoCorrespondente(const CorrespondenteLista& c, bool mostraPreco)
{
    QString texto = c.cidade;
    if (!c.uf.isEmpty()) texto += s(" - ") + c.uf;
    // The comparison is strict, so a zero price shows nothing. Campinas, SP and 150.5 give
    // "Campinas - SP(150,50)", in Brazilian format whatever the system locale.
    if (mostraPreco && Currency() < c.valor)
        texto += s("(") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(c.valor.toDouble(), 'f', 2) + s(")");
    return texto;
}

} // namespace lavrix::agenda
