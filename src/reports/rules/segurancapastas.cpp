/*
 * Turns what a user may see of the folders into one SQL condition with its bound values. The
 * context is gathered from the session, the settings and the installed rules, and a single builder
 * then adds one part for each restriction that applies. A Rirod_Pastas alias gets the parts
 * directly on its columns, while a plain column of folder codes gets them inside a subquery.
 * Callers may pass their own context, and then the session is not read.
 */
#include "reports/rules/segurancapastas.h"

#include "core/access/accesscodes.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"

#include <stdexcept>

namespace lavrix::reports {

namespace {

QVariantList comoValores(const QStringList& codigos)
{
    QVariantList r;
    for (const QString& c : codigos) r << c;
    return r;
}

// The conditions on the columns of a Rirod_Pastas alias.
db::SqlCondition condicoesDaPasta(const ContextoSegurancaPastas& c, const QString& a)
{
    // The alias goes into the SQL text unbound, so callers must have checked it before; the column
    // names are literals.
    const auto col = [&a](const char* nome) { return a + QLatin1Char('.') + QString::fromLatin1(nome); };
    QList<db::SqlCondition> partes;
    // A NULL flag counts as not confidential. With a lawyer code the text holds three marks,
    // filled in order by the same code for lawyer, partner and signing lawyer.
    if (c.usaPastaConfidencial && !c.acessoConfidencial) {
        if (c.advogado.isEmpty())
            partes << db::SqlCondition(QStringLiteral("COALESCE(%1, 0) = 0").arg(col("pasta_confidencial")));
        else
            partes << db::SqlCondition(
                QStringLiteral("(COALESCE(%1, 0) = 0 OR %2 = ? OR %3 = ? OR %4 IN "
                               "(SELECT PADV.Codigo_Comp FROM Rirod_PASTAS_ADV PADV WHERE PADV.Codigo = ?))")
                    .arg(col("pasta_confidencial"), col("Advogado"), col("AdvogadoSocio"), col("Codigo_Comp")),
                {c.advogado, c.advogado, c.advogado});
    }
    // An unset std::function would throw when called, hence the test.
    if (c.regraRegistro) partes << c.regraRegistro(col("Codigo_Comp"));
    // No value means no rule at all, which differs from a rule with an empty list: an accepting
    // rule is added even then.
    if (c.clientesPerfil) {
        const db::SqlCondition em = db::SqlCondition::in(col("Cliente"), comoValores(*c.clientesPerfil));
        // A refusing rule that lists nothing refuses nothing.
        if (!c.clientesPerfilNegados) partes << em;
        else if (!c.clientesPerfil->isEmpty()) partes << em.negated();
    }
    if (!c.clienteVinculado.isEmpty()) partes << db::SqlCondition::equals(col("Cliente"), c.clienteVinculado);
    if (!c.unidadeFixa.isEmpty()) partes << db::SqlCondition::equals(col("Unidade"), c.unidadeFixa);
    return db::SqlCondition::allOf(partes);
}

} // namespace

ContextoSegurancaPastas contextoSegurancaDaSessao()
{
    const core::Session& s = core::session();
    core::TDatam_Ger& dm = core::datamGer();
    ContextoSegurancaPastas c;
    c.advogado = s.lawyerCode;
    c.clienteVinculado = s.clientCode;
    c.acessoConfidencial = core::VerificaAcesso(core::access::PastaConfidencial, false);
    if (dm.sistemaAberto()) {
        c.usaPastaConfidencial = dm.sistemaLogico(QStringLiteral("usa_pasta_confidencial"));
        if (dm.sistemaLogico(QStringLiteral("RestringeUsuarioUnidade")) && !s.allUnits) c.unidadeFixa = s.unit;
    }
    if (const auto r = core::RegraPerfilCliente()) {
        c.clientesPerfil = r->codigos;
        c.clientesPerfilNegados = r->negada;
    }
    // Kept as a function because the column is known only when the condition is built, for example
    // SEGP.Codigo_Comp inside the subquery.
    c.regraRegistro = [](const QString& coluna) {
        return core::RetornaSegurancaSQL(QStringLiteral("Rirod_Pastas"), QStringLiteral("Codigo_Comp"),
                                         QStringLiteral("str"), QString(), coluna, false);
    };
    return c;
}

db::SqlCondition CondicaoSegurancaPastas(const ContextoSegurancaPastas& c, const ReferenciaPasta& ref)
{
    if (!ref.alias.isEmpty()) {
        // The check takes a whole column reference, so the alias is tested with a column attached.
        if (!db::SqlCondition::isColumnReference(ref.alias + QStringLiteral(".Codigo_Comp")))
            throw std::invalid_argument("alias de pasta inválido");
        return condicoesDaPasta(c, ref.alias);
    }
    if (!db::SqlCondition::isColumnReference(ref.colunaPasta)) throw std::invalid_argument("coluna de pasta inválida");
    const db::SqlCondition dentro = condicoesDaPasta(c, QStringLiteral("SEGP"));
    // Returning here avoids a subquery with nothing after its WHERE.
    if (dentro.isEmpty()) return {};
    // The wrapper adds no marks of its own, so the inner values still match the inner marks in
    // order.
    return db::SqlCondition(QStringLiteral("%1 IN (SELECT SEGP.Codigo_Comp FROM Rirod_Pastas SEGP WHERE %2)")
                                .arg(ref.colunaPasta, dentro.positionalSql()),
                            dentro.values());
}

db::SqlCondition CondicaoSegurancaPastas(const ReferenciaPasta& ref)
{
    return CondicaoSegurancaPastas(contextoSegurancaDaSessao(), ref);
}

} // namespace lavrix::reports
