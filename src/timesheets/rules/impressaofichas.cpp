#include "timesheets/rules/impressaofichas.h"

#include "timesheets/data/fichatempo.h"

#include "core/routines/numeros.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace lavrix::timesheets {

const PerfilImpressaoFicha& PerfilImpressao(const QString& instalacao)
{
    static const PerfilImpressaoFicha nenhum;
    static const QHash<QString, PerfilImpressaoFicha> tabela = [] {
        QHash<QString, PerfilImpressaoFicha> t;
        t[QStringLiteral("Velden")].semSomaValorHora = true;
        t[QStringLiteral("Velden")].horaInicioFim = true;
        t[QStringLiteral("Fesko")].semSomaValoresUnitarios = true;
        t[QStringLiteral("Tobrin")].tobrin = true;
        t[QStringLiteral("Ulmo-SP")].contaComCodigo = true;
        t[QStringLiteral("Ostrem")].relatorioAtividades = true;
        t[QStringLiteral("Ostrem")].semPercentualRetido = true;
        t[QStringLiteral("Quorvel")].quorvel = true;
        t[QStringLiteral("Faldor")].solicitanteFatura = true;
        t[QStringLiteral("Corlan")].solicitanteFatura = true;
        t[QStringLiteral("Abrell")].prestadorFatura = true;
        t[QStringLiteral("Lumor")].prestadorFatura = true;
        t[QStringLiteral("Rilk8")].faturaSemTipo = true;
        t[QStringLiteral("Drovin")].retencoesIngles = true;
        return t;
    }();
    const auto it = tabela.constFind(instalacao);
    return it == tabela.constEnd() ? nenhum : *it;
}

bool ImprimeValores(bool acessoValores, const std::function<bool()>& pergunta)
{
    if (!acessoValores) return false;
    return pergunta && pergunta();
}

RegraGrupo GrupoDaOrdem(const QString& ordem, const QString& instalacao)
{
    RegraGrupo r;
    r.agrupa = !ordem.isEmpty() && ordem != QLatin1String("Numero") && ordem != QLatin1String("Data");
    if (ordem == QLatin1String("C. Identif.")) {
        r.contaNoGrupo = instalacao == QLatin1String("QUILLONSP") || instalacao == QLatin1String("QUILLONBH");
        r.clienteEConta = instalacao == QLatin1String("Ulmo-SP");
    }
    return r;
}

QString ChaveGrupo(const LinhaListagem& l, const QString& ordem, const RegraGrupo& regra)
{
    if (!regra.agrupa) return {};
    if (ordem == QLatin1String("Advogado")) return l.advogado;
    if (ordem == QLatin1String("Cliente")) return l.cliente;
    if (ordem == QLatin1String("Tipo")) return QString::number(l.tipoF);
    if (ordem == QLatin1String("Tipo Serviço") || ordem == QLatin1String("Tipo de Serviço")) return l.tipoServico;
    if (ordem == QLatin1String("Moeda")) return l.moedaCliente;
    if (ordem == QLatin1String("C. Identif.")) {
        if (regra.contaNoGrupo) return l.conta;
        if (regra.clienteEConta) return l.cliente + QLatin1Char(';') + l.conta;
        return l.cliente;
    }
    return {};
}

QString TituloGrupo(const LinhaListagem& l, const QString& ordem, const RegraGrupo& regra)
{
    if (!regra.agrupa) return {};
    if (ordem == QLatin1String("Advogado")) return l.advogadoNome.isEmpty() ? l.advogado : l.advogadoNome;
    if (ordem == QLatin1String("Tipo")) return ehTarefa(l) ? QStringLiteral("Tarefa") : QStringLiteral("Tempo");
    if (ordem == QLatin1String("Tipo Serviço") || ordem == QLatin1String("Tipo de Serviço"))
        return l.tipoServicoDescricao.isEmpty() ? l.tipoServico : l.tipoServicoDescricao;
    if (ordem == QLatin1String("Moeda")) return l.moedaCliente;
    if (ordem == QLatin1String("C. Identif.") && regra.contaNoGrupo) return l.contaDescricao.isEmpty() ? l.conta : l.contaDescricao;
    if (ordem == QLatin1String("C. Identif.") && regra.clienteEConta)
        return l.clienteNome + QStringLiteral(" - ") + (l.contaDescricao.isEmpty() ? l.conta : l.contaDescricao);
    return l.clienteNome.isEmpty() ? l.cliente : l.clienteNome;
}

void TotaisListagem::acumula(const LinhaListagem& l, bool valorSeFaturavel)
{
    const Currency total = valorSeFaturavel ? l.valorTSeFaturavel : l.valorT;
    if (ehTarefa(l)) {
        quantidade += l.quant;
        somaValorTarefa += l.valor;
        somaTotalTarefa += total;
        return;
    }
    minutosCobraveis += MinutosDe(l.tempo);
    minutosTrabalhados += MinutosDe(l.tempoSimplificado);
    somaValorTempo += l.valor;
    somaTotalTempo += total;
}

std::vector<std::pair<QString, TotaisListagem>> SubTotaisPorMoeda(const std::vector<LinhaListagem>& linhas, bool valorSeFaturavel)
{
    std::vector<std::pair<QString, TotaisListagem>> r;
    for (const LinhaListagem& l : linhas) {
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& m) { return m.first == l.moedaCliente; });
        if (it == r.end()) it = r.insert(r.end(), {l.moedaCliente, TotaisListagem{}});
        it->second.acumula(l, valorSeFaturavel);
    }
    return r;
}

TotaisListagem SomaListagem(const std::vector<LinhaListagem>& linhas, bool valorSeFaturavel)
{
    TotaisListagem t;
    for (const LinhaListagem& l : linhas) t.acumula(l, valorSeFaturavel);
    return t;
}

QString HorasDoTotal(int minutos)
{
    return QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

namespace {

QString horasMinutosFranquia(std::int64_t minutos)
{
    const std::int64_t a = minutos < 0 ? -minutos : minutos;
    return QString::asprintf(minutos < 0 ? "-%2.2d:%2.2d" : "%2.2d:%2.2d", int(a / 60), int(a % 60));
}

// Whole minutes of an amount of minutes (fractions dropped toward zero).
std::int64_t minutosInteiros(Currency minutos) { return minutos.raw() / Currency::Scale; }

} // namespace

TextosFranquia TextoFranquia(const FranquiaPeriodo& f)
{
    const std::int64_t franquia = minutosInteiros(f.horasFranquia * 60);
    const std::int64_t usados = minutosInteiros(f.minutosUsados);
    return {horasMinutosFranquia(franquia), horasMinutosFranquia(usados), horasMinutosFranquia(franquia - usados)};
}

QString MensagemClientesDistintos()
{
    return QStringLiteral("O relatório no \"Modelo de Fatura\" não pode ser gerado pois as fichas listadas/selecionadas são de "
                          "clientes distintos.");
}

FichasFatura FichasDaFatura(const std::vector<EntradaFatura>& selecionadas, const std::vector<EntradaFatura>& listadas)
{
    const std::vector<EntradaFatura>& origem = selecionadas.empty() ? listadas : selecionadas;
    FichasFatura r;
    QSet<QString> clientes;
    for (const EntradaFatura& e : origem) {
        r.numeros << e.numero;
        clientes.insert(e.cliente);
    }
    if (clientes.size() > 1) {
        r.numeros.clear();
        r.mensagem = MensagemClientesDistintos();
        return r;
    }
    if (!clientes.isEmpty()) r.cliente = *clientes.begin();
    return r;
}

QString AvisoRodapePadrao(bool ingles)
{
    // Each model keeps its own wording.
    return ingles ? QStringLiteral("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
                                   "Como não foi selecioanda uma unidade, será impresso o rodapé padrão.")
                  : QStringLiteral("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
                                   "Como não foi selecionada uma unidade, será impresso o rodapé padrão.");
}

UnidadeFatura UnidadeDaFatura(const PedidoUnidadeFatura& p)
{
    QStringList distintas;
    for (const QString& u : p.unidadesListadas)
        if (!distintas.contains(u)) distintas << u;
    const QString unica = distintas.size() == 1 ? distintas.first() : QString();
    UnidadeFatura r;
    const bool pergunta = !p.ingles || p.sempreEscolhe || (p.utilizaRodapeUnidade && distintas.size() > 1);
    if (pergunta && p.escolhe) r.unidade = p.escolhe();
    if (!r.unidade.isEmpty() || !p.utilizaRodapeUnidade) return r;
    if (!p.ingles && p.retemPorUnidade && !p.unidadeUsuario.isEmpty()) {
        r.unidade = p.unidadeUsuario;
        return r;
    }
    if (distintas.size() > 1) r.aviso = AvisoRodapePadrao(p.ingles);
    else r.unidade = unica;
    return r;
}

ResumoFatura CalculaResumoFatura(const PedidoResumoFatura& p)
{
    ResumoFatura r;
    const Currency cem(100);
    r.subTotal = p.total;
    r.descontoPercentual = p.descontoPercentual > Currency() ? p.descontoPercentual : Currency();
    r.desconto = core::ArredondaImposto(2, r.descontoPercentual * p.total / cem, p.modoArredondamento);
    const Currency liquido = p.total - r.desconto;
    r.baseRetencao = p.percRetSemDesc ? p.total : core::ArredondaImposto(2, liquido, p.modoArredondamento);
    if (p.retem && p.retencoes) {
        r.impostos = p.retencoes(r.baseRetencao);
        r.retido = r.impostos.total();
    }
    if (r.mostraRetencao() && !p.semPercentual) {
        if (r.descontoPercentual == cem || p.total == Currency())
            r.percentualRetido = Currency();
        else {
            const Currency base = p.percRetSemDesc ? p.total : (cem - r.descontoPercentual) * p.total / cem;
            r.percentualRetido = base == Currency() ? Currency() : (r.retido * cem / base).rounded(2);
        }
    }
    r.aPagar = liquido - r.retido;
    return r;
}

QString IdentificacaoClienteRecibo(const QString& nome, const QString& conta, const std::optional<QString>& descricaoConta)
{
    if (conta.trimmed().isEmpty()) return nome;
    if (descricaoConta) return nome + QStringLiteral("  - ") + *descricaoConta;
    return nome + QStringLiteral(" - ") + conta;
}

} // namespace lavrix::timesheets
