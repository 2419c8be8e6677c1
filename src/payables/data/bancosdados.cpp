/*
 * Builds the bank account search and keeps other tables in step when an account's code changes or
 * the account is deleted. The search comes in two steps: the filter becomes a condition, then the
 * condition is placed into the SELECT. The rename is reached by name through a registered service,
 * which looks up the installation's profile to decide how far the new code spreads.
 */
#include "payables/data/bancosdados.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/trocacodigo.h"
#include "payables/rules/regrasbanco.h"

namespace lavrix::payables {

db::SqlCondition CondicaoPesquisaBancos(const FiltroBancos& f)
{
    using db::SqlCondition;
    // Blank fields add nothing, so an empty filter lists all accounts. Values travel as parameters
    // rather than inside the SQL text.
    SqlCondition c;
    if (!f.codigo.isEmpty()) c &= SqlCondition::equals(QStringLiteral("Codigo"), f.codigo);
    if (!f.nome.isEmpty())
        c &= SqlCondition(QStringLiteral("fold(Descricao) LIKE fold(?) ESCAPE '\\'"),
                          {QLatin1Char('%') + db::escapeLike(f.nome) + QLatin1Char('%')});
    if (!f.conta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("Conta"), f.conta);
    if (!f.unidade.isEmpty()) c &= SqlCondition::equals(QStringLiteral("Unidade"), f.unidade);
    if (f.soGerenciadorBoleto) c &= SqlCondition::equals(QStringLiteral("ger_boleto"), 1);
    // Just 0 and 1 filter; another number means both kinds. The status below works alike: a text
    // other than "Ativo" or "Inativo" sets no condition.
    if (f.banco == 0 || f.banco == 1) c &= SqlCondition::equals(QStringLiteral("DaEmpresa"), f.banco);
    if (!f.moeda.isEmpty()) c &= SqlCondition::equals(QStringLiteral("moeda"), f.moeda);
    if (!f.cliente.isEmpty()) c &= SqlCondition::equals(QStringLiteral("codCliente"), f.cliente);
    if (!f.advogado.isEmpty()) c &= SqlCondition::equals(QStringLiteral("codAdvogado"), f.advogado);
    if (f.status == QLatin1String("Ativo")) c &= SqlCondition::equals(QStringLiteral("Status"), 1);
    else if (f.status == QLatin1String("Inativo")) c &= SqlCondition::equals(QStringLiteral("Status"), 0);
    return c;
}

QString SqlPesquisaBancos(const db::SqlCondition& condicao)
{
    // The constant 1 = 1 gives the AND clause something to follow, so the statement stays valid
    // with an empty condition.
    return QStringLiteral("SELECT * FROM Rirod_Banco WHERE 1 = 1") + condicao.andClause() +
           QStringLiteral(" ORDER BY Codigo");
}

void RenomeiaContaBancaria(db::Database& db, const QString& antigo, const QString& novo, int flagTabela,
                           bool contaBancariaSegue)
{
    // The register and the columns that refer to it change in one transaction; a partial rename
    // would leave transfers pointing to a code that is gone.
    db::Transaction t(db);
    core::RenomeiaCodigoRegistro(db, QStringLiteral("Rirod_Banco"), QStringLiteral("Codigo"), antigo, novo, flagTabela);
    // The new code is stored trimmed, while the old one is matched exactly as given.
    const db::Params p{{QStringLiteral("n"), novo.trimmed()}, {QStringLiteral("a"), antigo}};
    // A transfer names its destination account in the client column.
    for (const char* tabela : {"Rirod_ContaPR", "Rirod_ContPrBx"})
        db.exec(QStringLiteral("UPDATE %1 SET Cliente = :n WHERE Tipolan = 'TRANSF' AND Cliente = :a")
                    .arg(QLatin1String(tabela)),
                p);
    if (contaBancariaSegue)
        for (const char* tabela : {"Rirod_CliFor", "Rirod_Advogado"})
            db.exec(QStringLiteral("UPDATE %1 SET ContaBancaria = :n WHERE ContaBancaria = :a").arg(QLatin1String(tabela)),
                    p);
    t.commit();
}

void LimpaContaBancariaApagada(db::Database& db, const QString& codigo)
{
    // The same two tables that a rename can update are cleared here, so no client, supplier or
    // lawyer row keeps the deleted code.
    for (const char* tabela : {"Rirod_CliFor", "Rirod_Advogado"})
        db.exec(QStringLiteral("UPDATE %1 SET ContaBancaria = NULL WHERE ContaBancaria = :c").arg(QLatin1String(tabela)),
                {{QStringLiteral("c"), codigo}});
}

void RegistraTrocaCodigoBanco()
{
    core::RegistraServicoTroca(QStringLiteral("SP_Rirod_troca_Codigo_Banco"),
                               [](db::Database& db, const QString& antigo, const QString& novo, int flag) {
                                   // The profile is read when a code is changed, not at
                                   // registration, so registering does not need the installation
                                   // to be known yet.
                                   const bool segue =
                                       AjusteBancosDoPerfil(core::datamGer().instalacao()).contaBancariaSegueBanco;
                                   RenomeiaContaBancaria(db, antigo, novo, flag, segue);
                               });
}

} // namespace lavrix::payables
