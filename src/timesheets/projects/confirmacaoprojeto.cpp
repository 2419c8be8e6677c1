#include "timesheets/projects/confirmacaoprojeto.h"

#include "core/audit/audit.h"
#include "platform/db/dberror.h"
#include "timesheets/rules/perfisficha.h"

namespace lavrix::timesheets {

namespace confirmacaoprojeto {

const QString kArquivo = QStringLiteral("TFichaProj");
const QString kQuebra = QStringLiteral("\r\n");

QString descricaoServico(db::Database& db, const QString& tipo)
{
    return db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_Codigo WHERE Codigo = :c"), {{QStringLiteral("c"), tipo}})
        .toString();
}

QString par2Entrada(const EntradaProjetoFT& e)
{
    return e.usuario + QStringLiteral(" -Ini ") + e.inicio.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

} // namespace confirmacaoprojeto

QDateTime CortaMinuto(const QDateTime& t)
{
    if (!t.isValid()) return t;
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}

std::optional<int> MinutosEntradaProjeto(const QDateTime& inicio, const QDateTime& fim)
{
    if (!inicio.isValid() || !fim.isValid()) return std::nullopt;
    const qint64 segundos = CortaMinuto(inicio).secsTo(CortaMinuto(fim));
    if (segundos <= 0) return std::nullopt;
    return static_cast<int>(segundos / 60);
}

std::optional<QString> VerificaEntradaProjeto(const EntradaProjetoFT& e, bool exigeSolicitante)
{
    if (e.tipo.trimmed().isEmpty()) return QStringLiteral("Tipo de Serviço é obrigatório");
    if (exigeSolicitante && e.solicitante.trimmed().isEmpty())
        return QStringLiteral("É necessário preencher o solicitante.");
    return std::nullopt;
}

bool PeriodoLiberadoProjeto(const AmbienteGravacaoFicha& amb, bool acessoTimer, const QDate& data)
{
    if (ComportamentoDaInstalacao(amb.instalacao).timerSoFechamento)
        return acessoTimer || !amb.mesAberto || amb.mesAberto(data);
    return DataLiberadaNoFechamento(amb, data, true);
}

ResultadoConfirmacaoProjeto ConfirmaProjetoFT(db::Database& db, const PedidoConfirmacaoProjeto& pedido)
{
    using namespace confirmacaoprojeto;
    ResultadoConfirmacaoProjeto r;
    const QList<EntradaProjetoFT> entradas = LeEntradasProjeto(db, pedido.usuario, pedido.projeto);
    if (entradas.isEmpty()) return r;
    const EntradaProjetoFT& primeira = entradas.first();
    core::GravaSegNaConexao(db, pedido.usuario, kArquivo, QStringLiteral("Confirmar"), primeira.projeto,
                            par2Entrada(primeira), descricaoServico(db, primeira.tipo),
                            Currency(primeira.id));
    int restantes = 0;
    for (const EntradaProjetoFT& e : entradas) {
        const std::optional<int> minutos = MinutosEntradaProjeto(e.inicio, e.fim);
        if (!minutos) {
            ++restantes;
            continue;
        }
        if (*minutos < pedido.tempoMinimo) {
            r.fim = FimConfirmacaoProjeto::TempoMinimo;
            r.mensagem = QStringLiteral("Tempo mínimo para lançamento de FT é de %1 minutos.").arg(pedido.tempoMinimo);
            return r;
        }
        if (pedido.periodoLiberado && !pedido.periodoLiberado(e.inicio.date())) {
            r.fim = FimConfirmacaoProjeto::PeriodoFechado;
            return r;
        }
        try {
            db::Transaction t(db);
            const int numero = TransportaEntradaProjeto(db, e, pedido.advogado, *minutos);
            core::GravaSegNaConexao(db, pedido.usuario, kArquivo, QStringLiteral("Apagar"), e.projeto, par2Entrada(e),
                                    descricaoServico(db, e.tipo), Currency(e.id));
            t.commit();
            r.fichas << numero;
        } catch (const db::DbError&) {
            // Kept in the project; the closing message tells of it.
            ++restantes;
        }
    }
    core::GravaSegNaConexao(db, pedido.usuario, kArquivo, QStringLiteral("Confirmar_ok"), pedido.projeto, pedido.usuario,
                            QString());
    if (restantes > 0) {
        r.fim = FimConfirmacaoProjeto::Incompleta;
        r.mensagem = QStringLiteral("Algumas fichas não foram transportadas, ou porque o número de horas é 0 ou estão ativas "
                                    "ou ainda houve um erro. ")
                     + kQuebra + kQuebra + QStringLiteral("Favor verificar.");
    } else {
        r.fim = FimConfirmacaoProjeto::Completa;
        r.mensagem = QStringLiteral("A confirmação foi feita com sucesso. Todas as FTs foram transportadas. ") + kQuebra
                     + QStringLiteral("Deseja apagar o projeto de FT?");
    }
    return r;
}

QString PerguntaConfirmacaoProjeto()
{
    using confirmacaoprojeto::kQuebra;
    return QStringLiteral("ATENÇÃO!!! ") + kQuebra + kQuebra + QStringLiteral("Esta operação vai transferir as FT para a cobrança. ")
           + kQuebra + QStringLiteral("Lançamentos em aberto serão perdidos. Esta operação não pode ser desfeita. ") + kQuebra
           + kQuebra + QStringLiteral("Você Confirma?");
}

QString PerguntaEncerramentoProjeto()
{
    using confirmacaoprojeto::kQuebra;
    return QStringLiteral("ATENÇÃO!!! ") + kQuebra + kQuebra
           + QStringLiteral("Esta operação vai apagar o projeto de FT bem como todas as FT ainda não Confirmadas. ") + kQuebra
           + kQuebra + QStringLiteral("Você Confirma?");
}

} // namespace lavrix::timesheets
