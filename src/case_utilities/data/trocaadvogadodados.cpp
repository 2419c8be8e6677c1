/*
 * Moves work from one lawyer to another with set-based updates, and supplies the lists to choose
 * from. GravaTrocaAdvogado builds the folder condition once through CondicaoPastasTroca, then uses
 * it for the folders and, when the option specifies folders, for their deadlines and deadline
 * copies. Contracts and hour entries are matched by the original lawyer alone. The updates run
 * through trocaAdvogadoEm inside one transaction, and their results are returned per kind of
 * record.
 */
#include "case_utilities/data/trocaadvogadodados.h"

#include "platform/db/query.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// The query must select the key first and the shown text second, since the columns are read by
// position.
QList<ItemListaTroca> listaTroca(db::Database& db, const QString& sql)
{
    QList<ItemListaTroca> l;
    db::Query q = db.select(sql);
    while (q.next()) l.append({q.value(0).toString(), q.value(1).toString()});
    return l;
}

// True for the two options under which the folder filter applies.
bool especifica(OpcaoTrocaProcessos o)
{
    return o == OpcaoTrocaProcessos::Especificar || o == OpcaoTrocaProcessos::EspecificarSemOriginal;
}

// One update: the column set to the destination where the condition holds.
int trocaAdvogadoEm(db::Database& db, const QString& tabela, const QString& coluna, const QString& destino,
                    const SqlCondition& onde)
{
    // Text and parameters must be rendered with the same "tra" prefix, or the names in the
    // statement would not match the bound values. The destination has a name of its own beside
    // them. Table and column are joined into the SQL unbound, so they must be fixed names, as the
    // callers here pass.
    db::Params valores = onde.params(QStringLiteral("tra"));
    valores.insert(QStringLiteral("destinotroca"), destino);
    return db.exec(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + coluna +
                       QStringLiteral(" = :destinotroca WHERE ") + onde.text(QStringLiteral("tra")),
                   valores);
}

// The deadlines in folders that pass the folder condition.
SqlCondition prazoEmPastas(const SqlCondition& pastas)
{
    // The inner condition is embedded with positional placeholders and its values in the same
    // order; the names are given only when the whole condition is rendered for the update.
    return SqlCondition(QStringLiteral("Pasta IN (SELECT Codigo_Comp FROM Rirod_Pastas WHERE ") +
                            pastas.positionalSql() + QLatin1Char(')'),
                        pastas.values());
}

} // namespace

bool FiltroPastasTroca::vazio() const
{
    for (const QString* s : {&tribunal, &vara, &comarca, &uf, &cliente, &conta, &setor})
        if (!s->trimmed().isEmpty()) return false;
    return true;
}

QList<ItemListaTroca> AdvogadosTroca(db::Database& db)
{
    return listaTroca(db, QStringLiteral("SELECT Codigo, Razao FROM Rirod_Advogado ORDER BY Razao"));
}

QList<ItemListaTroca> AdvogadosAtivosTroca(db::Database& db)
{
    return listaTroca(db, QStringLiteral("SELECT Codigo, Razao FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

QList<ItemListaTroca> TribunaisTroca(db::Database& db)
{
    QList<ItemListaTroca> l;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao"));
    // The shown text carries the code after a semicolon: code "12" with description "Foo" gives
    // "Foo;12".
    while (q.next())
        l.append({q.value(0).toString(), q.value(1).toString() + QLatin1Char(';') + q.value(0).toString()});
    return l;
}

QList<ItemListaTroca> ComarcasTroca(db::Database& db)
{
    QList<ItemListaTroca> l;
    db::Query q = db.select(QStringLiteral("SELECT Cidade, UF FROM Rirod_Capitais ORDER BY Cidade"));
    // The state follows the town in the text, which tells towns of the same name apart in the
    // list; the key is the town alone.
    while (q.next())
        l.append({q.value(0).toString(), q.value(0).toString() + QLatin1Char(';') + q.value(1).toString()});
    return l;
}

QList<ItemListaTroca> VarasTroca(db::Database& db)
{
    return listaTroca(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Varas ORDER BY Descricao"));
}

int ContaPastasSincronizadas(db::Database& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pastas WHERE chaveSync IS NOT NULL")).toInt();
}

// Folders with a filled chaveSync are left out under each option. The filter is ignored unless the
// option specifies folders; then each filled field narrows the result further, the court by prefix
// and the others by equality.
SqlCondition CondicaoPastasTroca(const PedidoTrocaAdvogado& p)
{
    // The brackets hold the OR together when AND conditions follow; without them a NULL chaveSync
    // could pass regardless of the filter.
    SqlCondition c(QStringLiteral("(chaveSync IS NULL OR chaveSync = '')"));
    if (!especifica(p.opcao)) return c;
    const FiltroPastasTroca& f = p.filtro;
    if (!f.tribunal.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("Tribunal"), f.tribunal);
    const std::pair<const char*, const QString*> iguais[] = {{"Varas", &f.vara},     {"Comarca", &f.comarca},
                                                             {"UF", &f.uf},          {"Cliente", &f.cliente},
                                                             {"PRConta", &f.conta},  {"Setor", &f.setor}};
    for (const auto& [coluna, valor] : iguais)
        if (!valor->isEmpty()) c &= SqlCondition::equals(QString::fromLatin1(coluna), *valor);
    return c;
}

ResultadoTrocaAdvogado GravaTrocaAdvogado(db::Database& db, const PedidoTrocaAdvogado& p)
{
    ResultadoTrocaAdvogado r;
    const bool semOriginal = p.opcao == OpcaoTrocaProcessos::EspecificarSemOriginal;
    const SqlCondition pastas = CondicaoPastasTroca(p);
    // Without an original lawyer the empty condition adds no restriction, so the records are taken
    // whoever holds them.
    const auto doOrigem = [&](const char* coluna) {
        return semOriginal ? SqlCondition() : SqlCondition::equals(QString::fromLatin1(coluna), p.origem);
    };
    // The updates below take effect together at the commit.
    db::Transaction t(db);
    if (p.opcao != OpcaoTrocaProcessos::NaoTrocar)
        r.pastas = trocaAdvogadoEm(db, QStringLiteral("Rirod_Pastas"), QStringLiteral("Advogado"), p.destino,
                                   pastas && doOrigem("Advogado"));
    if (p.prazos) {
        const SqlCondition abertos(QStringLiteral("Status = 0"));
        // Under the other options open deadlines are taken whatever their folder. The folder
        // condition does not test Advogado, so the folder update above does not change which
        // deadlines match.
        const SqlCondition nasPastas = especifica(p.opcao) ? prazoEmPastas(pastas) : SqlCondition();
        r.prazos = trocaAdvogadoEm(db, QStringLiteral("Rirod_Agenda_table"), QStringLiteral("Advogado"), p.destino,
                                   abertos && doOrigem("Advogado") && nasPastas);
        // Updated separately because a deadline may hold the original lawyer in only one of the
        // two columns; one holding him in both is matched by both updates.
        r.prazosOr = trocaAdvogadoEm(db, QStringLiteral("Rirod_Agenda_table"), QStringLiteral("Advogado_or"), p.destino,
                                     abertos && doOrigem("Advogado_or") && nasPastas);
        // Copies are replaced only when there is an original lawyer to look for. The subquery
        // tests the deadline's status and folder but not its lawyer, so a copy is found even if
        // the deadline itself belongs to someone else.
        if (!semOriginal) {
            const SqlCondition agenda = abertos && nasPastas;
            const SqlCondition copias =
                SqlCondition::equals(QStringLiteral("Advogado"), p.origem) &&
                SqlCondition(QStringLiteral("Ident_Agenda IN (SELECT Ident FROM Rirod_Agenda_table WHERE ") +
                                 agenda.positionalSql() + QLatin1Char(')'),
                             agenda.values());
            r.copias = trocaAdvogadoEm(db, QStringLiteral("Rirod_Copia_prazo"), QStringLiteral("Advogado"), p.destino,
                                       copias);
        }
    }
    // Neither the folder option nor the filter plays a part here or in the hours below.
    if (p.contratos)
        r.contratos = trocaAdvogadoEm(db, QStringLiteral("Rirod_Contratos"), QStringLiteral("Responsavel"), p.destino,
                                      SqlCondition::equals(QStringLiteral("Responsavel"), p.origem));
    // The Tipo test leaves alone rows of another type that hold the same code in Advogado.
    if (p.horaIndividual)
        r.horas = trocaAdvogadoEm(db, QStringLiteral("Rirod_Ft_Contrato"), QStringLiteral("Advogado"), p.destino,
                                  SqlCondition::equals(QStringLiteral("Advogado"), p.origem) &&
                                      SqlCondition::equals(QStringLiteral("Tipo"), QStringLiteral("Advogado")));
    t.commit();
    return r;
}

} // namespace lavrix::case_utilities
