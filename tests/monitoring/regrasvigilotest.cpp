/*
 * Prepares the database rows that the monitoring-rule tests work on. The base fixture sets up
 * first, then each test adds folders with their lawsuit instances and rules through these helpers,
 * all on the connection from db().
 */
#include "regrasvigilotest.h"

#include "folders/lawsuits/servicodistribuicao.h"
#include "monitoring/data/regravigilostore.h"

namespace lavrix::test {

void RegrasVigiloTest::SetUp()
{
    VigiloTest::SetUp();
    // A skip raised in the base SetUp returns from that function only, so without this check the
    // basic records would still be attempted.
    if (IsSkipped()) return;
    cadastrosBasicos();
}

void RegrasVigiloTest::pasta(const QString& codigo, const QList<InstanciaTeste>& instancias)
{
    // One code fills three columns, so a test finds the folder by the same text in each.
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status) VALUES (:p, :p, :p, 'C1', 'Ativa')"),
              {{QStringLiteral("p"), codigo}});
    folders::ServicoDistribuicao servico(db());
    for (const InstanciaTeste& i : instancias)
        servico.insere({{QStringLiteral("Codigo_Comp"), codigo},
                        {QStringLiteral("D_NumPrc"), i.numero},
                        {QStringLiteral("D_Codigo_Inst"), i.instancia},
                        {QStringLiteral("D_UF"), i.uf},
                        {QStringLiteral("D_Atual"), i.atual ? 1 : 0}});
}

int RegrasVigiloTest::regra(const QString& nome, const QString& dias)
{
    monitoring::RegraVigilo r;
    r.nome = nome;
    r.dias = dias;
    r.usuario = QStringLiteral("ANA");
    return monitoring::InsereRegraVigilo(db(), r);
}

} // namespace lavrix::test
