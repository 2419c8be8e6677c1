#include "timesheets/rules/valorficha.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/data/valoresficha.h"
#include "timesheets/rules/diferencasficha.h"
#include "timesheets/rules/perfisficha.h"

#include "core/routines/bloqueiolancamento.h"
#include "core/routines/datas.h"
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "platform/db/query.h"
#include "platform/money/exactamount.h"
#include "platform/ui/prompt.h"

#include <QDateTime>

#include <algorithm>

namespace lavrix::timesheets {

namespace {

FonteAmbienteFicha& fonteAmbienteFicha()
{
    static FonteAmbienteFicha f;
    return f;
}

AmbienteGravacaoFicha ambienteFicha()
{
    AmbienteGravacaoFicha a;
    if (const auto& f = fonteAmbienteFicha()) a = f();
    if (!a.hoje.isValid()) a.hoje = QDate::currentDate();
    return a;
}

const QString kNaoDisponivelFicha = QStringLiteral("Esta função não está disponível nesta versão do Lavrix.");
const QString kNotaFimDeSemana = QStringLiteral("Valor Alterado, servico prestado em fim de semana.");

void acrescentaLinhaFicha(QString& texto, const QString& linha)
{
    texto = texto.trimmed().isEmpty() ? linha : texto + QLatin1Char('\n') + linha;
}

int minutosDoTexto(const QString& hhmm) { return MinutosDe(hhmm); }

bool minutosInvalidos(const QString& hhmm)
{
    const int i = hhmm.indexOf(QLatin1Char(':'));
    return i >= 0 && hhmm.mid(i + 1).toInt() > 59;
}

int minutosDaHora(const QString& hhmm)
{
    const int i = hhmm.indexOf(QLatin1Char(':'));
    return i >= 0 ? hhmm.mid(i + 1).toInt() : 0;
}

Currency fatorNaoUtil(double naoUtil) { return Currency::fromDouble(1 + naoUtil / 100); }

// The value was set by the franchise or the surcharge of an earlier save.
bool valorCalculadoAntes(const QString& hist)
{
    return hist.contains(QStringLiteral("dentro da franquia de")) || hist.contains(QStringLiteral("fora do máximo de")) ||
           hist.contains(kNotaFimDeSemana);
}

core::ChavesContrato chavesDaFicha(const FichaTempo& f) { return {f.pasta, f.cliente, f.prConta, f.setor}; }

bool difere(const QString& instalacao, DiferencaFicha d) { return TemDiferencaFicha(instalacao, d); }

QString agoraFicha() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// ------------------------------------------------------------ checks (before the transaction)

std::optional<QString> checaAntesDeGravar(db::Database& db, PedidoGravacao& p, const UsuarioFicha& u)
{
    FichaTempo& f = p.ficha;
    const bool novo = !p.lida.has_value();
    const AmbienteGravacaoFicha amb = ambienteFicha();
    const ConfiguracaoValorFicha cfg = LeConfiguracaoValorFicha(db);
    if (!novo) {
        if (auto mudou = CamposAlteradosPorOutro(db, *p.lida, p.atual)) return mudou;
    }
    // The blocks of the contract, the folder and its process (a warning may be accepted).
    const std::optional<RegrasPasta> dadosPasta = f.pasta.isEmpty() ? std::nullopt : LeRegrasPasta(db, f.pasta);
    const QString contratoBloqueio = !f.contrato.isEmpty() ? f.contrato : dadosPasta ? dadosPasta->contrato : QString();
    if ((!f.contrato.isEmpty() || dadosPasta) &&
        !core::VerificaBloqueioLancamento(db, QStringLiteral("contrato"), contratoBloqueio, f.cliente))
        return QString();
    if (!core::VerificaBloqueioLancamento(db, QStringLiteral("pastas"), f.pasta) ||
        !core::VerificaBloqueioLancamento(db, QStringLiteral("processo"), f.pasta))
        return QString();
    if (f.tipoF == 1 && f.quant == Currency()) return QStringLiteral("Campo quantidade inválido!");
    const ExigenciasCliente cliente = LeExigenciasCliente(db, f.cliente);
    if (novo && cliente.status == QLatin1String("Bloqueado") && !amb.lanClienteBloqueado)
        return QStringLiteral("Cliente está bloqueado, não será possível lançar a FT.");
    if (!novo && difere(amb.instalacao, DiferencaFicha::ConfirmaAlteracao) &&
        !ui::confirm(QStringLiteral("Você está ALTERANDO o registro atual. Tem certeza que deseja continuar?")))
        return QString();
    if (novo) AplicaStatusPadrao(db, amb.instalacao, f);
    if (novo && cliente.status == QLatin1String("Inativo") && !amb.lanClienteInativo) {
        ui::error(QStringLiteral("Cliente não está Ativo, Operação Impossível."));
        return QString();
    }
    if (novo && f.tipoF != 1 && MinutosDe(f.tempo) == 0) f.tempo = f.tempoSimplificado;
    if (!novo && f.tipoF != 1) {
        if (amb.acessoHoraCobravel) {
            if (!p.suprimePerguntas && f.tempo != f.tempoSimplificado &&
                !ui::confirm(QStringLiteral("Quantidade de horas cobraveis diferente da hora trabalhada, confirma?")))
                return QString();
        } else if (f.tempoSimplificado != p.lida->tempoSimplificado && f.advogado == u.advogado && !f.revisado) {
            f.tempo = f.tempoSimplificado;
        }
    }
    for (QString* t : {&f.tempo, &f.tempoSimplificado})
        if (t->size() < 5 && !t->isEmpty()) t->prepend(QLatin1Char('0'));
    if (difere(amb.instalacao, DiferencaFicha::SemLancamentoFuturo) && f.data > amb.hoje)
        return QStringLiteral("Não são permitidos lançamentos futuros.");
    if (!amb.acessoP6 && (novo || p.dataAlterada()) && !DiaRetroativoAberto(cfg.diaTravaFt, f.data, amb.hoje))
        return QStringLiteral("Data inválida. Não é possível cadastrar ficha com data retroativa.");
    if (novo && !f.cliente.isEmpty() && !cliente.existe)
        return QStringLiteral("Cadastro de cliente não encontrado no banco de dados ! ");
    if (LeConfiguracaoFicha(db).budgetHoras && f.instancia.trimmed().isEmpty()) return QStringLiteral("Favor selecionar a instância !");
    // The review's own records skip the account check of the entry screen.
    if (!p.recalculo.revisao && (novo || f.prConta != p.lida->prConta) && !core::ContaProjetoAtiva(db, f.cliente, f.prConta)) {
        ui::error(QStringLiteral("Conta identificadora inválida ou inativa. Favor Verificar."));
        return QString();
    }
    if (f.advogado.trimmed().isEmpty()) return QStringLiteral("\"Advogado\" é obrigatório.");
    if (cfg.obrigaUnidade && f.unidade.trimmed().isEmpty()) return QStringLiteral("\"Unidade\" é obrigatória.");
    if (f.setor.endsWith(QLatin1Char('.'))) return QStringLiteral("Não é permitido Grupo nos Setores de Custo.");
    if (f.tipo.trimmed().isEmpty()) return QStringLiteral("Tipo de Serviço tem que ser Preenchido.");
    if (f.setor.trimmed().isEmpty()) return QStringLiteral("Setor de Custo tem que ser Preenchido.");
    if (SetorAtivo(db, f.setor) == false && !ui::confirm(QStringLiteral("O Setor de Custo esta inativo. Deseja continuar?")))
        return QString();
    if (f.cliente.trimmed().isEmpty()) return QStringLiteral("Cliente tem que ser preenchido.");
    if (!f.pasta.isEmpty() && !LeRegrasPasta(db, f.pasta)) {
        ui::error(QStringLiteral("A pasta: \"%1\" da Ficha Tempo nº %2 não foi encontrada. \n"
                                 "Regularize a situação desta Ficha Tempo e tente novamente.")
                      .arg(f.pasta)
                      .arg(f.numero),
                  QStringLiteral("Atenção..."));
        return QString();
    }
    if (f.pasta.isEmpty() && !cfg.permiteSemPasta)
        return QStringLiteral("É necessário que se preencha a pasta que originou esta FT.");
    if (auto erro = VerificaTemposFicha(f, amb.instalacao, MinimoTempoFicha(amb.instalacao, cfg.tempoMinFt, !p.modoLista),
                                        p.modoLista))
        return erro;
    if (p.modoLista && f.tipoF != 1 && (f.status == OkParaCobranca || f.status == Bloqueado)) {
        const QString quando = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (MinutosDe(f.tempo) == 0) {
            f.status = Bloqueado;
            if (!novo) acrescentaLinhaFicha(f.hist, QStringLiteral("Hora(s) Cobraveis removidas em %1 por %2").arg(quando, u.login));
        } else if (novo || MinutosDe(p.lida->tempo) == 0) {
            f.status = OkParaCobranca;
            if (!novo) acrescentaLinhaFicha(f.hist, QStringLiteral("Hora(s) cobraveis inseridas em %1 por %2").arg(quando, u.login));
        }
    }
    if (!novo && !amb.acessoMesFechado && f.cliente != p.lida->cliente)
        return QStringLiteral("Cliente diferente da Ficha alterada. Verifique se você não está gravando sobre uma outra "
                              "Ficha Tempo acidentalmente.");
    if (cliente.conta && f.prConta.isEmpty() &&
        (!cfg.contaPorSetor || ClienteTemContasDoSetor(db, f.cliente, f.setor))) {
        return difere(amb.instalacao, DiferencaFicha::ContaChamadaCaso) ? QStringLiteral("É necessário preencher o caso do cliente.")
                    : QStringLiteral("É necessário preencher a conta/identificador do cliente.");
    }
    if (cliente.solicitante && f.solicitante.trimmed().isEmpty()) return QStringLiteral("E necessário preencher o solicitante.");
    if (cliente.solicitante && !f.prConta.isEmpty() && difere(amb.instalacao, DiferencaFicha::SolicitanteDaConta)) {
        const std::optional<QString> daConta = SolicitanteDaConta(db, f.cliente, f.prConta);
        if (daConta && *daConta != f.solicitante.trimmed()) {
            if (!ui::confirm(QStringLiteral("O solicitante difere daquele informado no cadastro de Clientes.\rDeseja alterá-lo?")))
                return QString();
            f.solicitante = *daConta;
        }
    }
    if (difere(amb.instalacao, DiferencaFicha::ChecaPeriodoFaturado) && !amb.acessoPeriodoFaturado) {
        const QDate faturada = UltimaDataFaturada(db, f.cliente);
        if (faturada.isValid() && f.data <= faturada) return QStringLiteral("Ficha em período já faturado. Impossível cadastrar.");
    }
    if (!DataLiberadaNoFechamento(amb, f.data, novo)) return QString();
    // Passed: the history of what this edit changed by hand.
    if (novo) {
        f.possuiObs = false;
        return std::nullopt;
    }
    const QString quando = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (f.revisado != p.lida->revisado)
        acrescentaLinhaFicha(f.hist, (f.revisado ? QStringLiteral("Ficha Revisada em %1 por %2") : QStringLiteral("Revisão cancelada em %1 por %2"))
                                         .arg(quando, u.login));
    if (!p.modoLista && p.lida->status == OkParaCobranca && f.status == Bloqueado)
        acrescentaLinhaFicha(f.hist, QStringLiteral("Ficha bloqueada em %1 por %2").arg(quando, u.login));
    if (!p.modoLista && p.lida->status == Bloqueado && f.status == OkParaCobranca)
        acrescentaLinhaFicha(f.hist, QStringLiteral("Ficha desbloqueada em %1 por %2").arg(quando, u.login));
    return std::nullopt;
}

// The contract the entry will be written under is inactive: the user may go
// on. Equal client codes only (a master contract of another client whose
// code merely begins with this one's does not count).
std::optional<QString> checaContratoAtivo(db::Database& db, PedidoGravacao& p, const UsuarioFicha&)
{
    const FichaTempo& f = p.ficha;
    if (f.contrato.isEmpty() && !f.pasta.isEmpty()) return std::nullopt;
    db::Query q = f.contrato.isEmpty()
                      ? db.select(QStringLiteral("SELECT Status FROM Rirod_Contratos WHERE Master = 1 AND Cliente = :c"),
                                  {{QStringLiteral("c"), f.cliente}})
                      : db.select(QStringLiteral("SELECT Status FROM Rirod_Contratos WHERE Numero = :n AND Cliente = :c"),
                                  {{QStringLiteral("n"), f.contrato}, {QStringLiteral("c"), f.cliente}});
    if (!q.next()) return std::nullopt;
    const int status = q.toInt(QStringLiteral("Status"));
    if (status == 1 || status == 2) return std::nullopt;
    if (ui::confirm(QStringLiteral("O contrato desta pasta não está ativo. Deseja continuar?"))) return std::nullopt;
    return QString();
}

// The question asked before the transaction for an edited entry under its
// contract: Yes keeps the typed value off the contract's rules.
std::optional<QString> perguntaRegrasContrato(db::Database& db, PedidoGravacao& p, const UsuarioFicha&)
{
    p.ignoraRegrasContrato = false;
    const AmbienteGravacaoFicha amb = ambienteFicha();
    if (!p.lida || p.ficha.tipoF == 1 || p.suprimePerguntas || !amb.acessoIgnoraContrato) return std::nullopt;
    if (difere(amb.instalacao, DiferencaFicha::SemPerguntasDeValor)) return std::nullopt;
    if (!LeConfiguracaoValorFicha(db).forcaContrato) return std::nullopt;
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    if (!regras) return std::nullopt;
    if (!difere(amb.instalacao, DiferencaFicha::PerguntaRegrasSemContrato) && regras->Get_Contrato_Num(db, chavesDaFicha(p.ficha)).isEmpty())
        return std::nullopt;
    p.ignoraRegrasContrato =
        ui::confirm(QStringLiteral("Você acaba de alterar a ficha tempo.\rDeseja também ignorar as regras do contrato?"));
    return std::nullopt;
}

// ------------------------------------------------------------ valuation (inside the transaction)

std::optional<QString> valoraTarefa(db::Database& db, PedidoGravacao& p, const ConfiguracaoValorFicha& cfg)
{
    FichaTempo& f = p.ficha;
    Currency unitario;
    if (cfg.forcaContrato) {
        core::RegrasContrato* regras = core::service<core::RegrasContrato>();
        if (!regras) return kNaoDisponivelFicha;
        const core::PrecoServico preco = regras->Get_Servico_Autorizada(db, chavesDaFicha(f), f.tipo, f.quant.toDouble());
        if (preco.resultado != core::PrecoServico::Livre && preco.resultado > 0) f.valor = preco.preco;
        unitario = f.valor;
        f.contrato = preco.contrato;
    } else {
        if (!p.lida && f.valor == Currency()) f.valor = GetValorTarefa(db, f.tipo);
        if (f.valor != GetValorTarefa(db, f.tipo))
            p.avisos << QStringLiteral("O valor desta ficha não é o mesmo da Tarefa. Verifique o valor. A Tarefa esta sendo gravada mesmo assim");
    }
    f.valorT = f.valor * f.quant;
    f.valorTSeFaturavel = unitario * f.quant;
    return std::nullopt;
}

// The contract's notes in the history and the description.
// A billable time sheet that no price values: its history says why (once).
void anotaValorZero(FichaTempo& f, const QString& motivo)
{
    const QString nota = QStringLiteral("Ficha valorada em 0,00: ") + motivo + QLatin1Char('.');
    if (!f.hist.contains(nota)) acrescentaLinhaFicha(f.hist, nota);
}

void anotaContrato(PedidoGravacao& p, const UsuarioFicha& u, const QString& instalacao, const core::ResultadoValorFT& r)
{
    FichaTempo& f = p.ficha;
    if (!difere(instalacao, DiferencaFicha::NotasDeRevisao)) {
        acrescentaLinhaFicha(f.hist, r.observacao);
        acrescentaLinhaFicha(f.obs, r.observacao + QLatin1Char('\n') + r.observacao2);
        return;
    }
    acrescentaLinhaFicha(f.hist, p.recalculo.recalculaFranquiaPeriodo
                                     ? QStringLiteral("Ficha Revisada em %1 por %2: %3").arg(agoraFicha(), u.login, r.observacao)
                                     : r.observacao);
    acrescentaLinhaFicha(f.obs, r.observacao);
    if (!r.observacao2.trimmed().isEmpty()) acrescentaLinhaFicha(f.obs, r.observacao2);
}

std::optional<QString> valoraPeloContrato(db::Database& db, PedidoGravacao& p, const UsuarioFicha& u)
{
    FichaTempo& f = p.ficha;
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    if (!regras) return kNaoDisponivelFicha;
    core::PedidoValorFT v;
    v.chaves = chavesDaFicha(f);
    v.advogado = f.advogado;
    v.tempo = f.tempo;
    v.tipoServico = f.tipo;
    v.data = f.data;
    v.editando = p.lida.has_value();
    v.numero = f.numero;
    v.status = f.status;
    if (p.lida) {
        v.tempoInicial = p.lida->tempo;
        v.statusInicial = p.lida->status;
        v.dataInicial = p.lida->data;
        v.contratoInicial = p.lida->contrato;
    }
    v.revisao = p.recalculo.revisao;
    v.recalculaFranquiaPeriodo = p.recalculo.recalculaFranquiaPeriodo;
    v.recalculaFranquiaDistribuida = p.recalculo.recalculaFranquiaDistribuida;
    v.contratosDaExecucao = p.recalculo.contratosDaExecucao;
    if (p.recalculo.revisao && !p.recalculo.contratoInicial.isEmpty()) v.contratoInicial = p.recalculo.contratoInicial;
    const core::ResultadoValorFT r = regras->Get_Valor_FT(db, v);
    if (r.valorHora >= core::ResultadoValorFT::NaoPermitido)
        return QStringLiteral("As regras do contrato com o Cliente não permitem FTs da forma como foi colocada. "
                              "Contacte o Administrador para detalhes.");
    const double resultado = std::max(0.0, r.valorHora);
    f.contrato = r.contrato;
    const MoedaContrato contrato = LeMoedaContrato(db, r.contrato);
    f.moeda = ambienteFicha().multiplasMoedas && contrato.existe ? contrato.moeda : QStringLiteral("R$");
    const bool aplica = !p.ignoraRegrasContrato;
    if (aplica) {
        f.valor = Currency::fromDouble(resultado);
        if (r.bloqueia) f.status = Bloqueado;
        if (!r.observacao.isEmpty()) {
            if (contrato.franquiaTeto) p.avisos << QStringLiteral("Atenção!\n\n") + r.observacao;
            anotaContrato(p, u, ambienteFicha().instalacao, r);
        }
    }
    const int m = minutosDoTexto(f.tempo);
    f.valorT = ValorTotalFicha(f.valor, m, aplica && r.usaMinutos, r.minutosCobraveis);
    if (aplica && resultado <= 0 && r.observacao.isEmpty() && m > 0 && f.status == OkParaCobranca)
        anotaValorZero(f, r.contrato.isEmpty()
                              ? QStringLiteral("nenhum contrato do cliente valora esta ficha")
                              : QStringLiteral("o contrato %1 não tem preço da hora para este advogado").arg(r.contrato));
    const double faturavel = !aplica && resultado > 0 ? resultado : r.valorHoraFaturavel;
    // From the minutes, not from hours cut to four decimals (the value caps read it).
    f.valorTSeFaturavel = ValorTotalFicha(Currency::fromDouble(faturavel), m, false, 0);
    if (!r.erroPrazo.isEmpty()) p.avisos << (r.erroPrazo + QLatin1Char('\n') + r.erroPrazoDetalhe).trimmed();
    return std::nullopt;
}

void valoraPeloAdvogado(db::Database& db, PedidoGravacao& p, const ConfiguracaoValorFicha& cfg)
{
    FichaTempo& f = p.ficha;
    const bool novo = !p.lida.has_value();
    const Currency hora = GetValorHora(db, f.advogado, f.cliente);
    if (novo && f.valor == Currency()) f.valor = hora;
    const core::Feriados feriados = core::Feriados::carrega(db);
    const bool naoUtil = !core::DiaUtil(f.data, feriados) && cfg.naoUtil > 0;
    const Currency comAdicional = hora * fatorNaoUtil(cfg.naoUtil);
    if (naoUtil && f.valor != hora && f.valor != comAdicional &&
        !difere(ambienteFicha().instalacao, DiferencaFicha::SemPerguntasDeValor))
        p.avisos << QStringLiteral("O valor da hora desta ficha não é o mesmo do cadastro do advogado. Verifique o valor. "
                                   "A ficha esta sendo gravada mesmo assim");
    // The franchise and the surcharge act once: on a new entry or when what
    // they depend on changed in this edit; an unchanged re-save keeps Valor.
    const FichaTempo* l = p.lida ? &*p.lida : nullptr;
    const bool recalcula = !l || f.valor != l->valor || f.tempo != l->tempo || f.data != l->data ||
                           f.cliente != l->cliente || f.advogado != l->advogado;
    if (recalcula) {
        if (l && f.valor == l->valor && valorCalculadoAntes(l->hist)) f.valor = hora;
        const FranquiaCliente franquia = LeFranquiaCliente(db, f.cliente, f.advogado);
        if (franquia.horas > 0 && franquia.advogadoConta) {
            const int usados = MinutosUsadosNoMes(db, f.cliente, f.data, f.numero, franquia.tipo == 0, cfg.naoUtil);
            const ResultadoFranquia r = AplicaFranquiaCliente(franquia.horas, franquia.tipo, usados, minutosDoTexto(f.tempo), f.valor);
            f.valor = r.valorHora;
            if (!r.nota.isEmpty()) {
                acrescentaLinhaFicha(f.hist, r.nota);
                acrescentaLinhaFicha(f.obs, r.nota);
            }
        }
        if (naoUtil && f.valor != comAdicional) {
            f.valor = f.valor * fatorNaoUtil(cfg.naoUtil);
            acrescentaLinhaFicha(f.hist, kNotaFimDeSemana);
            p.avisos << QStringLiteral("Valor da Hora Alterado, servico prestado fora de dia Util.");
        }
    }
    f.valorT = ValorTotalFicha(f.valor, minutosDoTexto(f.tempo), false, 0);
    f.valorTSeFaturavel = Currency();
    if (recalcula && hora == Currency() && f.valor == Currency() && minutosDoTexto(f.tempo) > 0 && f.status == OkParaCobranca)
        anotaValorZero(f, QStringLiteral("o advogado %1 não tem \"Valor Básico da Hora\" no seu cadastro nem valor da hora "
                                         "para este cliente")
                              .arg(f.advogado));
}


// The folder's rules, after the value is known.
std::optional<QString> checaPastaFicha(db::Database& db, PedidoGravacao& p, const UsuarioFicha&)
{
    FichaTempo& f = p.ficha;
    if (f.pasta.isEmpty()) return std::nullopt;
    const std::optional<RegrasPasta> pasta = LeRegrasPasta(db, f.pasta);
    if (!pasta) return std::nullopt;
    QStringList erros;
    if (pasta->cliente != f.cliente && !(pasta->litis && ClienteNoLitisconsorcio(db, f.pasta, f.cliente))) {
        erros << (pasta->litis ? QStringLiteral("O cliente da ficha tempo 'Número:%1', não está na lista do Litisconsorcio da pasta associada nesta ficha.")
                               : QStringLiteral("O cliente da ficha tempo 'Número:%1', é diferente do Litisconsorcio da pasta associada nesta ficha."))
                         .arg(f.numero);
    }
    const bool tarefa = f.tipoF == 1;
    if (pasta->geraFt == 1 && tarefa) return QStringLiteral("A pasta a que esta ficha esta associada não aceita tarefas.");
    if (pasta->geraFt == 2 && !tarefa) return QStringLiteral("A pasta a que esta ficha esta associada não aceita fichas tempo.");
    if (pasta->geraFt == 3 && !tarefa && (f.valor != Currency() || f.valorT != Currency())) {
        if (!erros.isEmpty()) {
            erros << QStringLiteral("A pasta a que esta ficha está associada não aceita fichas tempo com valor.");
        } else {
            p.avisos << QStringLiteral("A pasta a que esta ficha está associada não aceita fichas tempo com valor. O valor Será zerado e a ficha gravada.");
            f.valor = Currency();
            f.valorT = Currency();
        }
    }
    if (pasta->geraFt == 4 && !tarefa && f.status == OkParaCobranca) {
        if (!erros.isEmpty()) {
            erros << QStringLiteral("A pasta a que esta ficha está associada só aceita fichas não cobraveis.");
        } else {
            p.avisos << QStringLiteral("A pasta a que esta ficha está associada só aceita fichas não cobraveis. O staus Será mudado e a ficha gravada.");
            f.status = Bloqueado;
        }
    }
    if (!erros.isEmpty()) return erros.join(QLatin1Char('\n'));
    return std::nullopt;
}

} // namespace

std::optional<QString> ValoraFicha(db::Database& db, PedidoGravacao& p, const UsuarioFicha& u)
{
    const ConfiguracaoValorFicha cfg = LeConfiguracaoValorFicha(db);
    if (p.ficha.tipoF == 1) return valoraTarefa(db, p, cfg);
    if (cfg.forcaContrato) return valoraPeloContrato(db, p, u);
    valoraPeloAdvogado(db, p, cfg);
    return std::nullopt;
}

void AplicaStatusPadrao(db::Database& db, const QString& instalacao, FichaTempo& f)
{
    if (!difere(instalacao, DiferencaFicha::StatusPeloTipoDeContrato)) return;
    f.status = Bloqueado;
    if (f.pasta.isEmpty()) return;
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    if (!regras) return;
    const QString contrato = regras->Get_Contrato_Num(db, chavesDaFicha(f));
    if (TipoContrato(db, contrato).toUpper() == QLatin1String("HORA TRABALHADA")) f.status = OkParaCobranca;
}

std::optional<QString> CamposAlteradosPorOutro(db::Database& db, const FichaTempo& lida, const FichaTempo* lidaAgora)
{
    std::optional<FichaTempo> doBanco;
    const FichaTempo* atual = lidaAgora;
    if (!atual && (doBanco = LeFicha(db, lida.numero))) atual = &*doBanco;
    const QString cabecalho = QStringLiteral("Esta ficha tempo foi alterada por outro usuário e a sua alteração não será gravada. "
                                             "Clique no botão cancelar para recarregar as alterações.");
    if (!atual) return cabecalho;
    QStringList campos;
    const auto compara = [&](const char* nome, const QString& antes, const QString& agora) {
        if (antes != agora)
            campos << QStringLiteral("%1: \"%2\" foi alterado para \"%3\".").arg(QString::fromLatin1(nome), antes, agora);
    };
    // Dates, amounts and numbers compared as shown; written out only when
    // they differ at all (equal values show alike).
    const auto comparaData = [&](const char* nome, const QDate& antes, const QDate& agora) {
        if (antes != agora) compara(nome, antes.toString(QStringLiteral("dd/MM/yyyy")), agora.toString(QStringLiteral("dd/MM/yyyy")));
    };
    const auto comparaValor = [&](const char* nome, Currency antes, Currency agora) {
        if (antes != agora) compara(nome, antes.toBr(2), agora.toBr(2));
    };
    compara("Advogado", lida.advogado, atual->advogado);
    compara("Cliente", lida.cliente, atual->cliente);
    comparaData("Data", lida.data, atual->data);
    compara("Tipo", lida.tipo, atual->tipo);
    compara("TempoSimplificado", lida.tempoSimplificado, atual->tempoSimplificado);
    compara("Tempo", lida.tempo, atual->tempo);
    comparaValor("Quant", lida.quant, atual->quant);
    comparaValor("Valor", lida.valor, atual->valor);
    if (lida.status != atual->status) compara("Status", QString::number(lida.status), QString::number(atual->status));
    compara("Fatura", lida.fatura, atual->fatura);
    compara("Obs", lida.obs, atual->obs);
    compara("Setor", lida.setor, atual->setor);
    compara("Unidade", lida.unidade, atual->unidade);
    compara("PRConta", lida.prConta, atual->prConta);
    compara("Pasta", lida.pasta, atual->pasta);
    compara("Solicitante", lida.solicitante, atual->solicitante);
    compara("Contrato", lida.contrato, atual->contrato);
    compara("Instancia", lida.instancia, atual->instancia);
    if (campos.isEmpty()) return std::nullopt;
    return cabecalho + QStringLiteral("\n\n") + campos.join(QStringLiteral("\n\n"));
}

void DefineAmbienteGravacaoFicha(FonteAmbienteFicha fonte) { fonteAmbienteFicha() = std::move(fonte); }

AmbienteGravacaoFicha AmbienteAtualFicha() { return ambienteFicha(); }

bool DataLiberadaNoFechamento(const AmbienteGravacaoFicha& amb, const QDate& data, bool novo)
{
    const bool perfilUlmo = ComportamentoDaInstalacao(amb.instalacao).bloqueioGeralDataRetroativa;
    const bool aplicaFechamento = perfilUlmo ? amb.bloqueioGeralDataRetroativa && !amb.acessoR5D5 && (novo || !amb.acessoP6)
                                             : amb.bloqueioGeralDataRetroativa || !amb.acessoMesFechado;
    return !(aplicaFechamento && amb.mesAberto && !amb.mesAberto(data));
}

bool DiaRetroativoAberto(int dia, const QDate& data, const QDate& hoje)
{
    if (dia < 1 || dia > 31) return true;
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    if (data >= inicioMes) return true;
    if (data < inicioMes.addMonths(-1)) return false;
    return hoje.day() <= std::min(dia, hoje.daysInMonth());
}

MinimoTempo MinimoTempoFicha(const QString& instalacao, int tempoMinFt, bool abaDados)
{
    if (tempoMinFt >= 1) return {tempoMinFt, true};
    if (const LinhaDiferencaFicha* d = DiferencaDaFicha(instalacao, DiferencaFicha::MinimoProprio)) return {d->valor, false};
    return abaDados ? MinimoTempo{10, true} : MinimoTempo{};
}

std::optional<QString> VerificaTemposFicha(const FichaTempo& f, const QString& instalacao, const MinimoTempo& minimo,
                                          bool modoLista)
{
    if (f.tipoF == 1) {
        if (f.quant <= Currency()) return QStringLiteral("Quantidade deve ser maior que ZERO.");
        return std::nullopt;
    }
    // List mode takes entries without billable hours (they go blocked).
    if (!modoLista && !difere(instalacao, DiferencaFicha::AceitaHoraZero) &&
        (minutosDoTexto(f.tempoSimplificado) == 0 || minutosDoTexto(f.tempo) == 0))
        return QStringLiteral("Campo hora inválida!");
    if (minutosInvalidos(f.tempoSimplificado) || minutosInvalidos(f.tempo)) return QStringLiteral("Formato da Hora inválido.");
    if (difere(instalacao, DiferencaFicha::FracoesDeQuinzeMinutos) && minutosDaHora(f.tempo) != 0) {
        const auto quarto = [](int m) { return m == 15 || m == 30 || m == 45; };
        const int trabalhado = minutosDaHora(f.tempoSimplificado);
        if ((trabalhado != 0 && !quarto(trabalhado)) || !quarto(minutosDaHora(f.tempo)))
            return QStringLiteral("Favor utilizar frações de 15 minutos na hora da Ficha Tempo.");
    }
    if (minimo.minutos > 0 && (minutosDoTexto(f.tempo) < minimo.minutos ||
                               (minimo.incluiTrabalhado && minutosDoTexto(f.tempoSimplificado) < minimo.minutos)))
        return QStringLiteral("Minimo de %1 minutos").arg(minimo.minutos);
    return std::nullopt;
}

ResultadoFranquia AplicaFranquiaCliente(int horas, int tipo, int usados, int minutos, Currency valorHora)
{
    const int limite = horas * 60;
    const QString n = QString::number(horas);
    if (minutos <= 0 || horas <= 0) return {valorHora, {}};
    const auto proporcao = [&](int cobrados) {
        return Currency::fromDouble(valorHora.toDouble() * cobrados / minutos).rounded(3);
    };
    if (limite >= usados + minutos) {
        if (tipo == 0) return {Currency(), QStringLiteral("(Ficha dentro da franquia de %1 horas.)").arg(n)};
        return {valorHora, {}};
    }
    if (usados < limite) {
        if (tipo == 0) {
            const int cobrados = minutos - (limite - usados);
            return {proporcao(cobrados), QStringLiteral("(Ficha parcialmente dentro da franquia de %1 horas. valor cobrado sobre %2 hora(s).)")
                                             .arg(n, TextoHoras(cobrados))};
        }
        const int cobrados = limite - usados;
        return {proporcao(cobrados), QStringLiteral("(Ficha parcialmente fora do máximo de %1 horas. valor cobrado sobre %2 hora(s).)")
                                         .arg(n, TextoHoras(cobrados))};
    }
    if (tipo == 1) return {Currency(), QStringLiteral("(Ficha fora do máximo de %1 horas.)").arg(n)};
    return {valorHora, {}};
}

Currency ValorTotalFicha(Currency valorHora, int minutos, bool usaMinutos, double minutosCobraveis)
{
    double m = minutos;
    if (usaMinutos) m = minutosCobraveis <= 0 ? 0 : std::min<double>(minutosCobraveis, minutos);
    return mulDiv(valorHora, Currency::fromDouble(m), Currency(60), Rounding::HalfAwayFromZero);
}

// A deleted entry gives its hours back to the contract's counters, in the
// deletion's transaction.
static void devolveAoContrato(db::Database& db, const FichaTempo& f, const UsuarioFicha&)
{
    if (f.tipoF == 1 || !LeConfiguracaoValorFicha(db).forcaContrato) return;
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    if (!regras) return;
    core::PedidoValorFT v;
    v.chaves = chavesDaFicha(f);
    v.advogado = f.advogado;
    v.tempo = f.tempo;
    v.tipoServico = f.tipo;
    v.data = f.data;
    v.editando = true;
    v.numero = f.numero;
    v.status = f.status;
    v.tempoInicial = f.tempo;
    v.statusInicial = f.status;
    v.dataInicial = f.data;
    v.contratoInicial = f.contrato;
    v.exclusao = true;
    regras->Get_Valor_FT(db, v);
}

void RegistraSequenciaGravacaoFicha()
{
    RegistraPassoAoApagar(100, QStringLiteral("devolucao-contrato"), devolveAoContrato);
    RegistraPassoAntesGravar(100, QStringLiteral("checagens"), checaAntesDeGravar);
    RegistraPassoAntesGravar(800, QStringLiteral("pergunta-contrato"), perguntaRegrasContrato);
    RegistraPassoAntesGravar(900, QStringLiteral("contrato-ativo"), checaContratoAtivo);
    RegistraPassoNaTransacao(100, QStringLiteral("valor"), ValoraFicha);
    RegistraPassoNaTransacao(200, QStringLiteral("regras-pasta"), checaPastaFicha);
}

void RemoveSequenciaGravacaoFicha()
{
    for (const char* nome : {"checagens", "pergunta-contrato", "contrato-ativo", "valor", "regras-pasta", "devolucao-contrato"}) RemovePassoFicha(QString::fromLatin1(nome));
    DefineAmbienteGravacaoFicha({});
}

} // namespace lavrix::timesheets
