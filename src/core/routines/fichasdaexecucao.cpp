/*
 * Keeps two static maps keyed by connection name: the client rows a run has read, and the function
 * that sends held-back updates. A FichasDaExecucao opens its connection's entry in the first map,
 * and the other functions find no rows to work on without it. The first request for a client sends
 * the held updates, calls the caller's reader and sorts the result; later requests share that
 * vector, which a saved sheet edits in place.
 */
#include "core/routines/fichasdaexecucao.h"

#include <QHash>
#include <algorithm>

namespace lavrix::core {

namespace {

using ClientesNaExecucao = QHash<QString, std::shared_ptr<FichasDoCliente>>;

// Per connection name; the program uses its connections from one thread.
QHash<QString, ClientesNaExecucao>& fichasPorConexao()
{
    static QHash<QString, ClientesNaExecucao> m;
    return m;
}

// Null means no run is open for the connection. The pointer goes into the outer map, so it holds
// only until a run is opened or closed; the reader and the sender called while it is in use must
// do neither.
ClientesNaExecucao* clientesDaConexao(const db::Database& db)
{
    if (fichasPorConexao().isEmpty() || !db.isValid()) return nullptr;
    auto it = fichasPorConexao().find(db.connectionName());
    return it == fichasPorConexao().end() ? nullptr : &*it;
}

// Per connection name: what sends the held updates.
QHash<QString, std::function<void()>>& pendentesPorConexao()
{
    static QHash<QString, std::function<void()>> m;
    return m;
}

// An invalid date compares below every valid one, so undated sheets come first.
bool antesNaExecucao(const FichaNaExecucao& a, const FichaNaExecucao& b)
{
    return a.data != b.data ? a.data < b.data : a.numero < b.numero;
}

} // namespace

// A second object on the same connection finds the entry and does not become owner, so its
// destruction leaves the outer run's rows alone.
FichasDaExecucao::FichasDaExecucao(const db::Database& db) : m_conexao(db.connectionName())
{
    if (fichasPorConexao().contains(m_conexao)) return;
    fichasPorConexao().insert(m_conexao, {});
    m_dono = true;
}

FichasDaExecucao::~FichasDaExecucao()
{
    if (m_dono) fichasPorConexao().remove(m_conexao);
}

std::shared_ptr<const FichasDoCliente> fichasDoClienteNaExecucao(const db::Database& db, const QString& cliente,
                                                                 const std::function<FichasDoCliente()>& ler)
{
    ClientesNaExecucao* clientes = clientesDaConexao(db);
    if (!clientes) return nullptr;
    if (auto it = clientes->constFind(cliente); it != clientes->cend()) return *it;
    // Must precede ler(), which would otherwise read rows from before the held updates and keep
    // them for the run.
    enviaFichasPendentes(db);
    auto fichas = std::make_shared<FichasDoCliente>(ler());
    std::sort(fichas->begin(), fichas->end(), antesNaExecucao);
    clientes->insert(cliente, fichas);
    // The caller shares the kept vector: later saves show through it, and it survives the client
    // being dropped from the map.
    return fichas;
}

void fichaGravadaNaExecucao(const db::Database& db, const QString& cliente, const FichaNaExecucao& ficha)
{
    ClientesNaExecucao* clientes = clientesDaConexao(db);
    if (!clientes) return;
    const auto it = clientes->find(cliente);
    if (it == clientes->end()) return;
    FichasDoCliente& fichas = **it;
    // Matched by number alone, since the date may be what changed.
    const auto antiga = std::find_if(fichas.begin(), fichas.end(), [&](const FichaNaExecucao& f) { return f.numero == ficha.numero; });
    if (antiga != fichas.end()) {
        // Still between its neighbours (its date kept): replaced where it is.
        if ((antiga == fichas.begin() || antesNaExecucao(*(antiga - 1), ficha)) &&
            (antiga + 1 == fichas.end() || antesNaExecucao(ficha, *(antiga + 1)))) {
            *antiga = ficha;
            return;
        }
        fichas.erase(antiga);
    }
    // With sheets on days 3, 5 and 9, one moved from 3 to 7 is erased above and lands between 5
    // and 9, so the order holds without a new sort.
    fichas.insert(std::upper_bound(fichas.begin(), fichas.end(), ficha, antesNaExecucao), ficha);
}

void esqueceFichasNaExecucao(const db::Database& db, const QString& cliente)
{
    // Comes before the run test, so held updates go out even when no rows are kept.
    enviaFichasPendentes(db);
    ClientesNaExecucao* clientes = clientesDaConexao(db);
    if (!clientes) return;
    if (cliente.isEmpty())
        clientes->clear();
    else
        clientes->remove(cliente);
}

void defineFichasPendentes(const db::Database& db, std::function<void()> envia)
{
    if (!db.isValid()) return;
    if (envia)
        pendentesPorConexao().insert(db.connectionName(), std::move(envia));
    else
        pendentesPorConexao().remove(db.connectionName());
}

void enviaFichasPendentes(const db::Database& db)
{
    if (pendentesPorConexao().isEmpty() || !db.isValid()) return;
    const auto it = pendentesPorConexao().constFind(db.connectionName());
    if (it == pendentesPorConexao().cend()) return;
    // A copy: sending may end the holder's registration.
    const std::function<void()> envia = *it;
    // The registration stays in place unless the function called clears it through
    // defineFichasPendentes.
    envia();
}

} // namespace lavrix::core
