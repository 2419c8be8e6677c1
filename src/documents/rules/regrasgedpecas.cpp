/*
 * Decides from plain values which template controls are available, which objects suit a sector and
 * how copied variables are laid out. The functions keep no state and can be called in any order.
 */
#include "documents/rules/regrasgedpecas.h"

namespace lavrix::documents {

ControlesPecas ControlesTelaPecas(const EstadoTelaPecas& e)
{
    ControlesPecas c;
    c.botoesPeca = e.gerenciador && e.podeEditar;
    c.botoesOrdem = e.gerenciador;
    c.botoesGeracao = !e.gerenciador;
    // Reads botoesPeca, so that must be set first. During an insertion with those buttons on, the
    // structure tab is withheld while the other tab stays.
    c.abaEstrutura = e.temAtual && !(e.inserindo && c.botoesPeca);
    c.abaPeca = e.temAtual && c.botoesPeca;
    c.gravarCancelar = e.editando || e.inserindo;
    c.documentoBase = e.temAtual && !e.editando && !e.inserindo;
    c.varios = !e.inserindo;
    // Personalising offers every item of the template.
    c.todos = c.botoesPeca || (!e.gerenciador && e.personalizando);
    c.geracaoPadrao = !e.personalizando;
    c.geracaoPersonalizada = e.personalizando;
    return c;
}

QStringList GruposDoSetor(const QString& setor)
{
    // A code without a dot has no groups.
    QStringList l;
    for (int i = 0; i < setor.size(); ++i)
        if (setor.at(i) == QLatin1Char('.')) l << setor.left(i + 1);
    return l;
}

bool ObjetoServeAoSetor(const QString& objSetor, const QString& setor)
{
    const QString s = setor.trimmed();
    if (s.isEmpty()) return true;
    const QString o = objSetor.trimmed();
    // For item A.B.C, objects of sector A.B.C, A., A.B. or none are accepted; A.B without its
    // final dot is not.
    return o.isEmpty() || o == s || GruposDoSetor(s).contains(o);
}

QString TextoVariaveisCopiadas(const QStringList& variaveis)
{
    QString t;
    for (auto it = variaveis.crbegin(); it != variaveis.crend(); ++it) t += *it + QStringLiteral("  ");
    return t;
}

} // namespace lavrix::documents
