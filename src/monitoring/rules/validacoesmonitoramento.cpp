#include "monitoring/rules/validacoesmonitoramento.h"

#include "core/routines/verificaregistros.h"
#include "monitoring/data/regraspalavrachave.h"
#include "platform/text/texthelpers.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

QString PalavraProximaAudiencia() { return s("[PROX.AUDIENCIA]"); }
QString PalavraTodas() { return s("Todas"); }

QString ValidaPalavraAlvo(db::Database& db, const QString& cliente, const QString& alvo,
                          const QList<AlvoDistribuicao>& listados)
{
    if (cliente.trimmed().isEmpty()) return s("Cliente inválido.");
    if (!core::ExisteCliente(db, cliente.trimmed())) return s("Cliente não encontrado.");
    for (const AlvoDistribuicao& a : listados)
        if (a.alvo.compare(alvo.trimmed(), Qt::CaseInsensitive) == 0) return s("Palavra alvo já está na lista.");
    return {};
}

QString ValidaRegraPalavraChave(db::Database& db, const RegraPalavraChave& regra)
{
    if (regra.palavraChave.trimmed().isEmpty()) return s("Palavra chave inválida.");
    if (regra.codMovimentacao.trimmed().isEmpty()) return s("Movimentação inválida.");
    if (PalavraChaveEmUso(db, regra.palavraChave, regra.id)) return s("Palavra já está na lista.");
    return {};
}

QString ValidaLinhaSigla(const EntradaSigla& e)
{
    if (e.sigla.trimmed().isEmpty()) return s("Sigla inválida.");
    if (e.codTribunal.isEmpty()) return s("Tribunal inválido.");
    if (!e.comarca && e.uf.trimmed().isEmpty()) return s("Comarca\\UF inválida.");
    return {};
}

LinhaSiglaTribunal NovaLinhaSigla(const EntradaSigla& e)
{
    LinhaSiglaTribunal l;
    l.codTribunal = e.codTribunal;
    l.descTribunal = e.descTribunal;
    l.sigla = e.sigla.trimmed().toUpper();
    if (e.comarca) {
        l.cidade = e.comarca->cidade;
        l.idComarca = e.comarca->id;
        l.uf = e.comarca->uf;
    } else {
        l.uf = e.uf.trimmed();
    }
    return l;
}

} // namespace lavrix::monitoring
