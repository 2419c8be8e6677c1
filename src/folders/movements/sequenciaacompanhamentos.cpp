#include "folders/movements/sequenciaacompanhamentos.h"

#include "core/serviceregistry.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QPointer>

namespace lavrix::folders {

bool SequenciaAcompanhamentos::inicia(const QList<Passo>& passos, std::function<bool(const QString&)> ativo,
                                      std::function<void()> fim)
{
    if (m_ativa) return false;
    m_passos = passos;
    m_ativo = std::move(ativo);
    m_fim = std::move(fim);
    m_indice = 0;
    m_ativa = true;
    ++m_geracao;
    proximo();
    return true;
}

void SequenciaAcompanhamentos::proximo()
{
    while (m_indice < m_passos.size()) {
        const Passo passo = m_passos.at(m_indice++);
        if (m_ativo && !m_ativo(passo.tipo)) continue;
        ui::warning(passo.mensagem);
        m_atual = passo.tipo;
        // The window reports its close once; a late or repeated report of an
        // earlier step is ignored.
        auto avisado = std::make_shared<bool>(false);
        auto esperando = std::make_shared<bool>(true);
        const int geracao = m_geracao;
        const int indice = m_indice;
        QPointer<SequenciaAcompanhamentos> eu(this);
        const auto fim = [eu, avisado, esperando, geracao, indice] {
            if (*avisado) return;
            *avisado = true;
            if (!eu || eu->m_geracao != geracao || eu->m_indice != indice) return;
            // Closed while the window was still opening: the loop goes on.
            if (*esperando) return;
            eu->m_atual.clear();
            eu->proximo();
        };
        bool abriu = false;
        try {
            abriu = passo.abre ? passo.abre(fim) : false;
        } catch (...) {
            // A window that failed while opening ends the sequence; the
            // error reaches the handler.
            *avisado = true;
            m_atual.clear();
            m_ativa = false;
            m_fim = {};
            throw;
        }
        *esperando = false;
        if (!abriu) {
            *avisado = true;
            m_atual.clear();
            ui::information(core::notAvailableMessage());
            continue;
        }
        if (!*avisado) return; // waits for the close
        m_atual.clear();
    }
    m_ativa = false;
    m_atual.clear();
    const auto fim = std::move(m_fim);
    m_fim = {};
    if (fim) fim();
    emit terminou();
}

} // namespace lavrix::folders
