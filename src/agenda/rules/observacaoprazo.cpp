#include "agenda/rules/observacaoprazo.h"

#include "agenda/rules/ajusteagenda.h"

#include "agenda/rules/servicosprazo.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
bool temAcessoObservacaoprazo(const UsuarioPrazo& u, const char* codigo) { return u.acesso && u.acesso(QString::fromLatin1(codigo)); }
} // namespace

std::optional<QString> RecusaObservacaoPrazo(db::Database& db, int ident, const UsuarioPrazo& u, const QString& instalacao)
{
    db::Query q = db.query(s("SELECT Advogado, AG_Setor, Unidade FROM Rirod_Agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    q.exec();
    if (!q.next()) return std::nullopt;
    const QString advogado = q.value(0).toString();
    if (TemAjusteAgenda(instalacao, DiferencaAgenda::SomenteSetorUnidade) &&
        !temAcessoObservacaoprazo(u, core::access::AgendaOutroSetorMervot) && !u.novaRegraPrazos &&
        (q.value(1).toString() != u.setor || q.value(2).toString() != u.unidade))
        return s("Você não tem acesso para alterar prazos de outro setor de custo ou unidade que não seja o seu.");
    const bool pirk = TemAjusteAgenda(instalacao, DiferencaAgenda::DelegaPeloCodigoProprio);
    const bool pode = ((!u.advogado.isEmpty() && u.advogado == advogado) || temAcessoObservacaoprazo(u, core::access::AgendaAdministrador) ||
                       pirk) &&
                      (!pirk || temAcessoObservacaoprazo(u, core::access::AgendaDelegaPirk));
    if (pode || core::datamGer().LeParametroLogico(s("PermiteInserirObsAgenda"))) return std::nullopt;
    return s("Você não tem acesso para editar prazos para outro usuário. ");
}

QString ObservacaoAcrescentada(const QString& obs, const QString& texto, const QString& login, const QDateTime& quando)
{
    const QString linha =
        s("-- em  ") + quando.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por ") + login + s(" -> ") + texto;
    return obs.trimmed().isEmpty() ? linha : obs + s("\r\n") + linha;
}

bool InsereObservacaoPrazo(db::Database& db, int ident, const QString& texto, const QString& login, const QDateTime& quando)
{
    if (texto.isEmpty()) return false;
    db::Transaction t(db);
    db::Query q = db.query(s("SELECT Obs FROM Rirod_Agenda_table WHERE Ident = :i"), {{s("i"), ident}});
    q.exec();
    if (!q.next()) return false;
    const bool ok = ServicoPrazos(db).altera(ident, {{s("Obs"), ObservacaoAcrescentada(q.value(0).toString(), texto, login, quando)}});
    t.commit();
    return ok;
}

} // namespace lavrix::agenda
