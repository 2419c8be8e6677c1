#include "billing/rules/pastasrelacionadas.h"

#include <algorithm>

namespace lavrix::billing {

OrdemPastasRelacionadas::OrdemPastasRelacionadas(const QStringList& pastas, const std::vector<VinculoPasta>& vinculos)
{
    for (const QString& p : pastas)
        if (!m_pastas.contains(p)) m_pastas << p;
    std::sort(m_pastas.begin(), m_pastas.end());
    const QSet<QString> daConta(m_pastas.begin(), m_pastas.end());
    for (const VinculoPasta& v : vinculos) {
        if (v.principal == v.apenso || !daConta.contains(v.principal) || !daConta.contains(v.apenso)) continue;
        QString& pai = m_pai[v.apenso];
        if (pai.isEmpty() || v.principal < pai) pai = v.principal;
        QStringList& filhos = m_filhos[v.principal];
        if (!filhos.contains(v.apenso)) filhos << v.apenso;
    }
    for (QStringList& filhos : m_filhos) std::sort(filhos.begin(), filhos.end());
}

QString OrdemPastasRelacionadas::BuscaPastaPrincipal(const QString& pasta) const { return m_pai.value(pasta); }

void OrdemPastasRelacionadas::coloca(const QString& pasta, bool totaliza)
{
    m_ordenadas.insert(pasta);
    PastaOrdenada o;
    o.pasta = pasta;
    o.totaliza = totaliza;
    o.principal = totaliza || m_ordem.empty() ? pasta : m_ordem.back().principal;
    m_ordem.push_back(o);
}

void OrdemPastasRelacionadas::OrdenaPastasFilhas(const QString& pasta)
{
    // An explicit stack: a long chain of links must not exhaust the call stack.
    std::vector<QString> pilha{pasta};
    bool primeira = true;
    while (!pilha.empty()) {
        const QString p = pilha.back();
        pilha.pop_back();
        if (PastaJaOrdenada(p)) continue;
        // The folder the walk starts from heads a block when nothing above it
        // was placed (a main folder, or the first folder of a cycle).
        coloca(p, primeira);
        primeira = false;
        const QStringList filhos = m_filhos.value(p);
        for (auto it = filhos.crbegin(); it != filhos.crend(); ++it)
            if (!PastaJaOrdenada(*it)) pilha.push_back(*it);
    }
}

const std::vector<PastaOrdenada>& OrdemPastasRelacionadas::ordena()
{
    for (const QString& p : m_pastas)
        if (!m_pai.contains(p)) OrdenaPastasFilhas(p);
    // What is left is reached only through a cycle of links: its lowest
    // folder heads the block.
    for (const QString& p : m_pastas) OrdenaPastasFilhas(p);
    return m_ordem;
}

std::vector<PastaOrdenada> OrdenaPastasDaConta(const QStringList& pastas, const std::vector<VinculoPasta>& vinculos)
{
    OrdemPastasRelacionadas o(pastas, vinculos);
    return o.ordena();
}

} // namespace lavrix::billing
