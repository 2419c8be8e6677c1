#include "publications/rules/correcoespublicacao.h"

#include <QSet>

namespace lavrix::publications {

ResultadoCadastroPastas CadastraPastasLinhas(db::Database& db, const QList<int>& sequenciais, const AbreCadastroPasta& abre)
{
    ResultadoCadastroPastas r;
    QSet<QString> feitos;
    for (int seq : sequenciais) {
        const std::optional<LinhaCadastroPasta> linha = LeLinhaCadastroPasta(db, seq);
        if (!linha) continue;
        const QString numero = linha->dados.numeroProcesso;
        if (!linha->pasta.trimmed().isEmpty() || numero.trimmed().isEmpty() || feitos.contains(numero)) continue;
        ++r.dialogos;
        const std::optional<core::PastaCriada> criada = abre(linha->dados);
        if (!criada || criada->pasta.isEmpty()) continue;
        feitos.insert(numero);
        ++r.criadas;
        GravaPastaCriadaTrabalho(db, numero, *criada);
    }
    return r;
}

int CadastraPastasDistribuicoes(db::Database& db, const QList<qint64>& ids, const AbreCadastroPasta& abre)
{
    int criadas = 0;
    for (qint64 id : ids) {
        const std::optional<core::DadosPastaPublicacao> d = LeDistribuicaoCadastroPasta(db, id);
        if (d && abre(*d)) ++criadas;
    }
    return criadas;
}

} // namespace lavrix::publications
