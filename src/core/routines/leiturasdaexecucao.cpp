/*
 * Keeps one table of read values per connection name, alive as long as the scope that created it.
 * The header's templates reach it through leiturasDaConexao, and a null answer makes them work
 * without memory.
 */
#include "core/routines/leiturasdaexecucao.h"

namespace lavrix::core {

namespace {

// Per connection name; the program uses its connections from one thread.
QHash<QString, QHash<QString, std::any>>& memorias()
{
    static QHash<QString, QHash<QString, std::any>> m;
    return m;
}

} // namespace

LeiturasDaExecucao::LeiturasDaExecucao(const db::Database& db) : m_conexao(db.connectionName())
{
    // A nested scope finds the entry and leaves m_dono false, so its destructor keeps the outer
    // scope's values.
    if (memorias().contains(m_conexao)) return;
    memorias().insert(m_conexao, {});
    m_dono = true;
}

LeiturasDaExecucao::~LeiturasDaExecucao()
{
    if (m_dono) memorias().remove(m_conexao);
}

namespace detail {

QHash<QString, std::any>* leiturasDaConexao(const db::Database& db)
{
    if (memorias().isEmpty() || !db.isValid()) return nullptr;
    auto it = memorias().find(db.connectionName());
    return it == memorias().end() ? nullptr : &*it;
}

// The separator keeps pairs apart: "a" with "bc" and "ab" with "c" give different keys.
QString chaveLeitura(const char* tipo, const QString& chave) { return QLatin1String(tipo) + QChar(1) + chave; }

const QString& chaveLeituraNoBuffer(const char* tipo, const QString& chave)
{
    thread_local QString buffer;
    buffer.resize(0); // keeps its capacity (detaches first if a copy shares it)
    buffer.append(QLatin1String(tipo)).append(QChar(1)).append(chave);
    return buffer;
}

} // namespace detail

void esqueceNaExecucao(db::Database& db, const char* tipo, const QString& chave)
{
    if (QHash<QString, std::any>* m = detail::leiturasDaConexao(db)) m->remove(detail::chaveLeitura(tipo, chave));
}

} // namespace lavrix::core
