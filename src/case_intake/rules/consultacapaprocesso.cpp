#include "case_intake/rules/consultacapaprocesso.h"

#include "case_intake/data/novasdistribuicoesdados.h"
#include "core/routines/processos.h"
#include "core/routines/texto.h"
#include "monitoring/data/configuracaopluvostore.h"

namespace lavrix::case_intake {

namespace {

QString cc8(const char* t) { return QString::fromUtf8(t); }

// One request; false for a transport failure, an HTTP status or a refusal.
bool pedeCapa(const monitoring::ServicoVigilo& servico, const QStringList& argumentos, QString& valor)
{
    try {
        const monitoring::RespostaVigilo r = servico.chama(cc8("InfoCapaProcesso"), argumentos);
        if (r.tipo != monitoring::RespostaVigilo::Tipo::Respondida) return false;
        valor = r.valor;
        return true;
    } catch (const monitoring::ErroTransporteVigilo&) {
        return false;
    }
}

} // namespace

QString StatusConsultaCapa(const QString& m)
{
    if (m == QLatin1String("sem_ret")) return cc8("Sem retorno");
    if (m == QLatin1String("consulta")) return cc8("Em consulta");
    if (m == QLatin1String("erro_servidor")) return cc8("Erro ao enviar, tente novamente");
    if (m == QLatin1String("ja_processado")) return cc8("Já está em distribuição");
    return m;
}

ResultadoEnvioCapa ExecutaEnvioCapa(db::Database& db, const monitoring::ServicoVigilo& servico, const PedidoEnvioCapa& p)
{
    ResultadoEnvioCapa r;
    const std::optional<monitoring::ConfiguracaoPluvo> conf = monitoring::LeConfiguracaoPluvo(db);
    if (!conf || conf->usuDistBot.isEmpty() || conf->senDistBot.isEmpty()) {
        r.semCredenciais = true;
        return r;
    }
    const QString usuarioWs = conf->usuDistBot;
    for (const QString& linha : p.numeros) {
        const bool valido = core::ValidaNumeroCNJ(linha);
        if (!valido) r.advertencia = true;
        if (InsereConsultaCapa(db, linha, p.usuario, usuarioWs.left(30), valido ? QString() : cc8("Número CNJ inválido")))
            ++r.inseridos;
    }
    std::vector<ConsultaCapaProcesso> pendentes;
    for (const ConsultaCapaProcesso& c : LeConsultasPendentes(db))
        if (!c.nrProcesso.isEmpty()) pendentes.push_back(c);
    const int total = int(pendentes.size());
    int posicao = 0;
    for (const ConsultaCapaProcesso& c : pendentes) {
        const QString digitos = core::ApenasNumeros(c.nrProcesso);
        const QStringList argumentos{usuarioWs, conf->senDistBot, digitos};
        QString valor;
        bool respondeu = pedeCapa(servico, argumentos, valor);
        if (!respondeu) respondeu = pedeCapa(servico, argumentos, valor);
        QDate enviado = c.dataEnvio.isValid() ? c.dataEnvio.date() : QDate();
        if (respondeu) {
            ++r.enviados;
            if (!enviado.isValid()) {
                MarcaEnvioConsulta(db, c.id, QDateTime::currentDateTime());
                enviado = p.hoje;
            }
        } else {
            valor = cc8("Erro");
        }
        bool aceito = false;
        if (valor == QLatin1String("Erro")) {
            GravaRetornoConsulta(db, c.id, cc8("erro_servidor"));
            r.advertencia = true;
            ++r.errosServidor;
        } else if (valor == QLatin1String("consulta")) {
            GravaRetornoConsulta(db, c.id, valor);
        } else if (valor == QLatin1String("true")) {
            if (!ExisteDistribuicaoChave(db, digitos)) {
                AceitaConsultaCapa(db, c.id, digitos, QDateTime::currentDateTime());
                aceito = true;
            } else {
                GravaRetornoConsulta(db, c.id, cc8("ja_processado"));
            }
        } else {
            GravaRetornoConsulta(db, c.id, valor);
        }
        // Three or more calendar days since the first sending without a return.
        if (!aceito && enviado.isValid() && enviado.daysTo(p.hoje) >= 3) GravaRetornoConsulta(db, c.id, cc8("sem_ret"));
        ++posicao;
        if (p.progresso) p.progresso(posicao, total);
    }
    return r;
}

} // namespace lavrix::case_intake
