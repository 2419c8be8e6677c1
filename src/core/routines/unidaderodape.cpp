#include "core/routines/unidaderodape.h"

namespace lavrix::core {

QString MensagemUnidadeObrigatoria()
{
    return QStringLiteral("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
                          "Nesse caso, é obrigatória a seleção de uma unidade para prosseguir com a impressão.");
}

UnidadeRodape UnidadeRodapeListagem(bool utilizaRodapeUnidade, const QString& jaEscolhida, const QStringList& unidadesListadas,
                                    const std::function<QString()>& escolhe)
{
    UnidadeRodape r;
    if (!utilizaRodapeUnidade) return r;
    if (!jaEscolhida.isEmpty()) {
        r.unidade = jaEscolhida;
        return r;
    }
    QStringList distintas;
    for (const QString& u : unidadesListadas)
        if (!distintas.contains(u)) distintas << u;
    if (distintas.size() > 1) {
        r.unidade = escolhe ? escolhe() : QString();
        r.recusada = r.unidade.isEmpty();
        return r;
    }
    if (!distintas.isEmpty()) r.unidade = distintas.first();
    return r;
}

} // namespace lavrix::core
