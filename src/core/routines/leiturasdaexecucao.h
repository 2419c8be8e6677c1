#pragma once
// Look-ups a long run reads once (settings, holidays, contracts, folders,
// clients, price lines): while a LeiturasDaExecucao lives for a connection,
// lidoNaExecucao answers a look-up already read in the run (by kind and key)
// from memory; without one it reads every time, as before. A run opens one
// only over rows it does not write, or drops a changed row with
// esqueceNaExecucao. A scope opened while another lives for the same
// connection shares it.
#include "platform/db/database.h"

#include <QHash>
#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <type_traits>

namespace lavrix::core {

class LeiturasDaExecucao {
public:
    explicit LeiturasDaExecucao(const db::Database& db);
    ~LeiturasDaExecucao();
    LeiturasDaExecucao(const LeiturasDaExecucao&) = delete;
    LeiturasDaExecucao& operator=(const LeiturasDaExecucao&) = delete;

private:
    QString m_conexao;
    bool m_dono = false;
};

namespace detail {
// The memory of the connection's run, or null.
QHash<QString, std::any>* leiturasDaConexao(const db::Database& db);
QString chaveLeitura(const char* tipo, const QString& chave);
// The same key written into a buffer the thread reuses, for a look-up that
// mostly finds its value (copy it before anything else asks for a key).
const QString& chaveLeituraNoBuffer(const char* tipo, const QString& chave);
} // namespace detail

template <class F>
auto lidoNaExecucao(db::Database& db, const char* tipo, const QString& chave, F&& ler)
    -> std::decay_t<decltype(ler())>
{
    using T = std::decay_t<decltype(ler())>;
    QHash<QString, std::any>* memoria = detail::leiturasDaConexao(db);
    if (!memoria) return ler();
    const QString& busca = detail::chaveLeituraNoBuffer(tipo, chave);
    if (auto it = memoria->constFind(busca); it != memoria->cend()) return std::any_cast<const T&>(*it);
    const QString k = QString(busca.constData(), busca.size()); // the reading below may look up others
    T valor = ler();
    memoria->insert(k, valor);
    return valor;
}

void esqueceNaExecucao(db::Database& db, const char* tipo, const QString& chave);

// A value read ahead for the run, in one statement for many keys (nothing
// without a run), and taken out once by the one writer that needs it:
// tomaDaExecucao answers nullopt when none was kept, so the caller reads.
template <class T>
void guardaNaExecucao(db::Database& db, const char* tipo, const QString& chave, T valor)
{
    if (QHash<QString, std::any>* memoria = detail::leiturasDaConexao(db))
        memoria->insert(detail::chaveLeitura(tipo, chave), std::move(valor));
}
template <class T>
std::optional<T> tomaDaExecucao(db::Database& db, const char* tipo, const QString& chave)
{
    QHash<QString, std::any>* memoria = detail::leiturasDaConexao(db);
    if (!memoria) return std::nullopt;
    const auto it = memoria->find(detail::chaveLeitura(tipo, chave));
    if (it == memoria->end()) return std::nullopt;
    std::optional<T> valor = std::any_cast<T>(std::move(*it));
    memoria->erase(it);
    return valor;
}

} // namespace lavrix::core
