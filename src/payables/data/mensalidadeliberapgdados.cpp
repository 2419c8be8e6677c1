#include "payables/data/mensalidadeliberapgdados.h"

#include "core/routines/contadores.h"
#include "payables/data/gravacaocpr.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

ConfigMensalidade LeConfigMensalidadeCliente(const QString& cliente)
{
    ConfigMensalidade c;
    const QString codigo = core::BuscaConfigMensalidade(cliente);
    if (codigo == s("0")) return c;
    const auto le = [&](const char* coluna) { return core::LeConfigMensalidade(codigo, s(coluna), 0).toString().trimmed(); };
    c.jurosPagar = le("tipo_lan_juros_pagar");
    c.jurosRepasse = le("tipo_lan_juros_repasse");
    c.jurosHono = le("tipo_lan_juros_hono");
    c.fatAluno = le("tipo_lan_fat_aluno");
    c.irrf = le("tipo_lan_IRRF");
    c.cofins = le("tipo_lan_COFINS");
    c.csll = le("tipo_lan_CSLL");
    c.pis = le("tipo_lan_PIS");
    c.iss = le("tipo_lan_ISS");
    c.inss = le("tipo_lan_INSS");
    return c;
}

std::optional<Currency> PercentualHonorariosAcordo(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(s("SELECT PercentualHonorarios FROM Rirod_Imp_Wendal_Acordos WHERE codigo_comp = :p"),
                            {{s("p"), pasta}});
    if (!q.next()) return std::nullopt;
    return q.money(s("PercentualHonorarios"));
}

ImpostosMensalidade LeImpostosMensalidade(db::Database& db, int cprIdent)
{
    ImpostosMensalidade i;
    db::Query q = db.select(s("SELECT Codigo_Comp, Irrf, COFINS, CSLL, PIS, ISS, INSS FROM Rirod_ContaPR WHERE Cpr_ident = :k"),
                            {{s("k"), cprIdent}});
    if (!q.next()) return i;
    i.pasta = q.text(s("Codigo_Comp")).trimmed();
    i.irrf = q.money(s("Irrf"));
    i.cofins = q.money(s("COFINS"));
    i.csll = q.money(s("CSLL"));
    i.pis = q.money(s("PIS"));
    i.iss = q.money(s("ISS"));
    i.inss = q.money(s("INSS"));
    return i;
}

bool ExisteJurosRepasse(db::Database& db, const CPRLiberapg& r, const QString& tipolan)
{
    return db
        .select(s("SELECT 1 FROM Rirod_ContaPR WHERE Numdoc = :n AND Centro = :c AND Cliente = :cli AND Tipo = 'P' "
                  "AND Tipolan = :t"),
                {{s("n"), r.numdoc}, {s("c"), r.centro}, {s("cli"), r.cliente}, {s("t"), tipolan}})
        .next();
}

int LancaImpostoMensalidade(db::Database& db, const db::Params& colunas)
{
    db::Transaction t(db);
    const int chave = InsereCPR(db, colunas);
    t.commit();
    return chave;
}

} // namespace lavrix::payables
