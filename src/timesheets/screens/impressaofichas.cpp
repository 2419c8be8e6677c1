#include "timesheets/screens/impressaofichas.h"

#include "timesheets/data/impressaofichas.h"
#include "timesheets/reports/faturafichas.h"
#include "timesheets/reports/listagemfichas.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/screens/ambienteficha.h"
#include "timesheets/screens/modelofichas.h"
#include "timesheets/screens/modelorevisao.h"
#include "timesheets/screens/painelimpressaoficha.h"
#include "timesheets/screens/tform_ficha.h"
#include "timesheets/screens/tform_revisaft.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/contadores.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/logorelatorio.h"
#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "core/services/selecaomoeda.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/cabecalhoempresa.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::timesheets {

namespace {

using ::lavrix::text::s;

LinhaListagem linhaDoModelo(const ModeloFichas& m, int i, bool convertidos)
{
    const auto texto = [&](const char* campo) { return m.valor(i, QString::fromLatin1(campo)).toString(); };
    const auto valor = [&](const char* campo) { return Currency::fromVariant(m.valor(i, QString::fromLatin1(campo))); };
    LinhaListagem l;
    l.numero = m.numero(i);
    l.cliente = texto("Cliente");
    l.clienteNome = texto("Cli_ext");
    l.conta = texto("PRConta");
    l.contaDescricao = texto("PRconta_ext");
    l.advogado = texto("Advogado");
    l.advogadoNome = texto("Nome_Ext");
    l.data = m.valor(i, s("Data")).toDate();
    l.tipoF = m.valor(i, s("TipoF")).toInt();
    l.tempo = texto("Tempo");
    l.tempoSimplificado = texto("TempoSimplificado");
    l.quant = valor("Quant");
    l.valor = convertidos ? valor("ValorM") : valor("Valor");
    l.valorT = convertidos ? valor("ValorTM") : valor("ValorT");
    l.valorTSeFaturavel = valor("ValorT_Se_Faturavel");
    l.status = texto("StatusTexto");
    l.tipoServico = texto("Tipo");
    l.tipoServicoDescricao = texto("Tipo_ext");
    l.obs = texto("Obs");
    l.pasta = texto("Pasta");
    l.descPasta = texto("DescPasta");
    l.solicitante = texto("Solicitante");
    l.numProcesso = texto("NumProcesso");
    l.outraParte = texto("OutraParte");
    l.unidade = texto("Unidade");
    l.setor = texto("Setor");
    l.moedaCliente = texto("Moeda_cli");
    l.horaInicio = m.valor(i, s("Hora_inicio")).toDateTime();
    l.horaFim = m.valor(i, s("HoraFim")).toDateTime();
    return l;
}

LinhaListagem linhaDaRevisao(const LinhaRevisao& r, const QString& nomeBloqueado)
{
    const FichaTempo& f = r.ficha;
    LinhaListagem l;
    l.numero = f.numero;
    l.cliente = f.cliente;
    l.clienteNome = r.cliExt;
    l.conta = f.prConta;
    l.contaDescricao = r.prContaExt;
    l.advogado = f.advogado;
    l.advogadoNome = r.nomeExt;
    l.data = f.data;
    l.tipoF = f.tipoF;
    l.tempo = f.tempo;
    l.tempoSimplificado = f.tempoSimplificado;
    l.quant = f.quant;
    l.valor = f.valor;
    l.valorT = f.valorT;
    l.valorTSeFaturavel = f.valorTSeFaturavel;
    l.status = TextoStatusRevisao(f.status, nomeBloqueado);
    l.tipoServico = f.tipo;
    l.tipoServicoDescricao = r.tipoExt;
    l.obs = f.obs;
    l.pasta = f.pasta;
    l.descPasta = r.descPasta;
    l.solicitante = f.solicitante;
    l.numProcesso = r.numProcesso;
    l.outraParte = r.outraParte;
    l.unidade = f.unidade;
    l.setor = f.setor;
    l.moedaCliente = r.moedaCli;
    l.horaInicio = f.horaInicio;
    l.horaFim = f.horaFim;
    return l;
}

QStringList unidadesDe(const std::vector<LinhaListagem>& linhas)
{
    QStringList u;
    for (const LinhaListagem& l : linhas) u << l.unidade;
    return u;
}

// The footer's unit of a listing; false when the print stops.
bool unidadeDaListagem(const std::vector<LinhaListagem>& linhas, QString& unidade)
{
    const UnidadeRodape r = UnidadeRodapeListagem(parametroFicha("UtilizaRodapeUnidade"), unidade, unidadesDe(linhas),
                                                  [] { return core::EscolheUnidade(); });
    if (r.recusada) {
        ui::warning(MensagemUnidadeObrigatoria());
        return false;
    }
    unidade = r.unidade;
    return true;
}

// The values access of the installation (Erlum has its own).
bool podeVerValores()
{
    const QString codigo = comportamentoFicha().acessoValores;
    return ui_common::acessoPermitido(codigo.isEmpty() ? QString::fromLatin1(acessos::FichaTempoValores) : codigo, false);
}

// The franchise summary of the entry the screen stands on.
std::optional<TextosFranquia> franquiaDaListagem(const LinhaListagem* atual, const FiltroFichas& filtro, const PerfilImpressaoFicha& perfil)
{
    if (!atual || perfil.relatorioAtividades || !core::datamGer().sistemaLogico(s("UsaFranquiaPeriodo"))) return std::nullopt;
    db::Database& db = core::database();
    if (!ClienteComFranquiaPeriodo(db, atual->cliente)) return std::nullopt;
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    if (!regras) return std::nullopt;
    const QString contrato = regras->Get_Contrato_Num(db, {atual->pasta, atual->cliente, atual->conta, atual->setor});
    const auto f = FranquiaDoContrato(db, contrato, filtro.usarDatas, filtro.inicio, filtro.fim);
    if (!f) return std::nullopt;
    return TextoFranquia(*f);
}

std::function<QString(const LinhaListagem&)> observacaoDoContrato()
{
    return [](const LinhaListagem& l) {
        db::Database& db = core::database();
        return ObservacaoContrato(db, ContratoDoClienteConta(db, l.cliente, l.conta));
    };
}

void exibe(report::BandedReport& r) { ui_common::ExibeRelatorio(r, TituloRelatorioFicha()); }

void imprimeRecibo(TForm_ficha& tela)
{
    const std::optional<FichaTempo>& lida = tela.fichaLida();
    if (!lida) return;
    const ModeloFichas& m = *tela.modelo();
    const int i = m.linhaDoNumero(lida->numero);
    LinhaListagem l = i >= 0 ? linhaDoModelo(m, i, false) : LinhaListagem{};
    if (i < 0) {
        l.numero = lida->numero;
        l.cliente = l.clienteNome = lida->cliente;
        l.conta = lida->prConta;
        l.advogadoNome = lida->advogado;
        l.data = lida->data;
        l.tipoF = lida->tipoF;
        l.tempo = lida->tempo;
        l.quant = lida->quant;
        l.obs = lida->obs;
        l.pasta = lida->pasta;
        l.unidade = lida->unidade;
    }
    OpcoesRecibo o;
    o.instalacao = core::datamGer().instalacao();
    o.identificacaoCliente = IdentificacaoClienteRecibo(l.clienteNome, l.conta,
                                                        DescricaoContaCliente(core::database(), l.cliente, l.conta));
    const QString unidade = parametroFicha("UtilizaRodapeUnidade") ? l.unidade : QString();
    auto r = ReciboFicha(l, o, CabecalhoDaImpressao(unidade));
    exibe(*r);
}

} // namespace

CabecalhoImpressao CabecalhoDaImpressao(const QString& unidade)
{
    const report::FirmHeader firma = ui_common::cabecalhoEmpresa();
    const shell::PerfilInstalacao perfil = shell::perfilAtual();
    CabecalhoImpressao c;
    c.empresa = firma.name.isEmpty() ? perfil.RazaoSocial : firma.name;
    c.logo = firma.logo;
    c.usoLogo = core::PosicaoLogo::doSistema().usar;
    c.prestadora = perfil.Tipo != 0;
    c.rodape = unidade.isEmpty() ? firma.addressLine : core::DadosUnidadeRelatorio(s("RODAPE"), unidade);
    c.cnpj = unidade.isEmpty() ? core::FormataCPFCNPJ(perfil.CNPJ) : core::DadosUnidadeRelatorio(s("CNPJ"), unidade);
    if (core::datamGer().sistemaLogico(s("Remover_CNPJ"))) c.cnpj.clear();
    return c;
}

void ImprimeFicha(TForm_ficha& tela, QChar qual)
{
    if (qual == QLatin1Char('F')) {
        imprimeRecibo(tela);
        return;
    }
    const bool editavel = qual == QLatin1Char('W');
    const QString instalacao = core::datamGer().instalacao();
    const PerfilImpressaoFicha& perfil = PerfilImpressao(instalacao);
    // 1. With several currencies the values are converted to the one chosen.
    const bool multiplasMoedas = parametroFicha("MultiplasMoedas");
    QString moeda;
    if (multiplasMoedas) {
        const auto escolhida = core::requireService<core::SelecaoMoeda>().escolheMoeda(&tela, editavel ? s("RelWord") : QString());
        if (!escolhida) return;
        moeda = *escolhida;
        tela.defineMoedaConversao(moeda);
    }
    // 2. The list is read again so the print shows what is stored.
    const OpcoesImpressaoFicha opcoes = tela.opcoesImpressao();
    tela.Pesquisar();
    // 3.
    if (!acessoFicha(acessos::FichaTempoListagem, true)) return;
    std::vector<LinhaListagem> linhas;
    const ModeloFichas& m = *tela.modelo();
    for (int i = 0; i < m.rowCount(); ++i) linhas.push_back(linhaDoModelo(m, i, multiplasMoedas));
    // 4.
    QString unidade = tela.unidadeRodape();
    if (!unidadeDaListagem(linhas, unidade)) return;
    if (parametroFicha("UtilizaRodapeUnidade")) tela.defineUnidadeRodape(unidade);
    const FiltroFichas filtro = tela.filtroPesquisa();
    OpcoesListagem o;
    o.modelo = editavel ? ModeloListagem::Editavel : (perfil.relatorioAtividades ? ModeloListagem::Atividades : ModeloListagem::Ficha);
    // 5.
    o.ordem = filtro.ordenacao;
    o.grupo = GrupoDaOrdem(o.ordem, instalacao);
    // 6.
    const QString pergunta = editavel ? s("Deseja imprimir com valor(es)?") : s(" Deseja imprimir com valor(es)?");
    o.valores = ImprimeValores(podeVerValores(), [&] { return ui::confirm(pergunta); });
    // 7.
    o.somaValoresUnitarios = !perfil.semSomaValoresUnitarios;
    o.somaValorHoraTempo = !perfil.semSomaValorHora;
    o.horaInicioFim = perfil.horaInicioFim;
    o.tobrin = perfil.tobrin;
    o.contaComCodigo = perfil.contaComCodigo;
    o.descPasta = opcoes.descricaoPasta;
    o.processoOutraParte = opcoes.processoOutraParte;
    o.contaIdentificadora = opcoes.contaIdentificadora;
    o.semTempoApontado = opcoes.semTempoApontado;
    o.valorSeFaturavel = opcoes.valorSeFaturavel;
    if (opcoes.obsContrato) o.observacaoContrato = observacaoDoContrato();
    o.subTotalPorMoeda = opcoes.subTotalPorMoeda;
    o.instalacao = instalacao;
    o.moeda = multiplasMoedas ? moeda : QString();
    if (!linhas.empty()) o.clienteNome = linhas.front().clienteNome;
    // 8. The entry the screen stands on.
    const LinhaListagem* atual = linhas.empty() ? nullptr : &linhas.front();
    if (tela.fichaLida())
        for (const LinhaListagem& l : linhas)
            if (l.numero == tela.fichaLida()->numero) atual = &l;
    o.franquia = franquiaDaListagem(atual, filtro, perfil);
    // 9.
    auto r = ListagemFichas(linhas, o, CabecalhoDaImpressao(unidade));
    if (!editavel) r->setDuplex(opcoes.frenteVerso);
    exibe(*r);
}

namespace {

void imprimeListagemRevisao(TForm_revisaFT& revisao)
{
    if (!acessoFicha(acessos::FichaTempoListagem, true)) return;
    const QString instalacao = core::datamGer().instalacao();
    const PerfilImpressaoFicha& perfil = PerfilImpressao(instalacao);
    const QString nomeBloqueado = core::datamGer().LeParametroTexto(s("NomenclaturaFTBloqueado"));
    std::vector<LinhaListagem> linhas;
    for (const LinhaRevisao& r : revisao.modelo()->linhas()) linhas.push_back(linhaDaRevisao(r, nomeBloqueado));
    QString unidade = revisao.unidadeRodape();
    if (!unidadeDaListagem(linhas, unidade)) return;
    if (parametroFicha("UtilizaRodapeUnidade")) revisao.defineUnidadeRodape(unidade);
    const FiltroFichas filtro = revisao.filtroDoHost();
    OpcoesListagem o;
    o.modelo = ModeloListagem::Revisao;
    o.ordem = revisao.listarPor();
    o.grupo = GrupoDaOrdem(o.ordem, instalacao);
    o.valores = !perfil.quorvel && ImprimeValores(podeVerValores(), [] { return ui::confirm(s(" Deseja imprimir com valore(s)?")); });
    o.somaValoresUnitarios = !perfil.semSomaValoresUnitarios;
    o.tobrin = perfil.tobrin;
    o.semAdvogado = perfil.tobrin && !filtro.advogado.isEmpty();
    o.quorvel = perfil.quorvel;
    o.descPasta = true;
    o.processoOutraParte = true;
    const std::vector<FichaTempo> selecionadas = revisao.selecionadas();
    const LinhaListagem* atual = linhas.empty() ? nullptr : &linhas.front();
    if (!selecionadas.empty())
        for (const LinhaListagem& l : linhas)
            if (l.numero == selecionadas.front().numero) atual = &l;
    o.franquia = franquiaDaListagem(atual, filtro, perfil);
    auto r = ListagemFichas(linhas, o, CabecalhoDaImpressao(unidade));
    exibe(*r);
}

void imprimeFatura(TForm_revisaFT& revisao)
{
    db::Database& db = core::database();
    std::vector<EntradaFatura> selecionadas, listadas;
    for (const FichaTempo& f : revisao.selecionadas()) selecionadas.push_back({f.numero, f.cliente});
    for (const LinhaRevisao& l : revisao.modelo()->linhas()) listadas.push_back({l.ficha.numero, l.ficha.cliente});
    const FichasFatura fichas = FichasDaFatura(selecionadas, listadas);
    if (!fichas.mensagem.isEmpty()) {
        ui::warning(fichas.mensagem);
        return;
    }
    if (fichas.vazia()) return;
    const std::optional<ClienteFatura> cliente = LeClienteFatura(db, fichas.cliente);
    const bool ingles = cliente && cliente->ingles;
    const PerfilImpressaoFicha& perfil = PerfilImpressao(core::datamGer().instalacao());
    const QString moeda = revisao.moedaRelatorio().isEmpty() ? s("R$") : revisao.moedaRelatorio();
    std::vector<LinhaFatura> linhas = LinhasDaFatura(db, fichas.numeros, fichas.cliente, revisao.listarPor(), ingles);
    // Values in the chosen currency, converted today, to two decimals.
    if (parametroFicha("MultiplasMoedas"))
        for (LinhaFatura& l : linhas) {
            if (l.moeda.isEmpty()) continue;
            const auto converte = [&](Currency v) {
                return core::dbfunctions::ConverteValorMoeda(db, l.moeda, moeda, v, QDate::currentDate(), {}, {})
                    .value_or(Currency())
                    .rounded(2);
            };
            l.valor = converte(l.valor);
            l.valorT = converte(l.valorT);
        }
    PedidoUnidadeFatura pu;
    pu.ingles = ingles;
    pu.sempreEscolhe = perfil.retencoesIngles;
    pu.utilizaRodapeUnidade = parametroFicha("UtilizaRodapeUnidade");
    pu.retemPorUnidade = core::datamGer().sistemaLogico(s("RetemImpostoPorUnidade"));
    pu.unidadeUsuario = core::session().unit;
    for (const LinhaFatura& l : linhas) pu.unidadesListadas << l.unidade;
    pu.escolhe = [] { return core::EscolheUnidade(); };
    const UnidadeFatura unidade = UnidadeDaFatura(pu);
    if (!unidade.aviso.isEmpty()) ui::warning(unidade.aviso);

    const SomasFatura somas = SomaFatura(linhas);
    PedidoResumoFatura pr;
    pr.total = somas.total;
    pr.descontoPercentual = cliente ? cliente->desconto : Currency();
    pr.retem = (!ingles || perfil.retencoesIngles) && (moeda == QLatin1String("R$") || moeda.isEmpty());
    pr.percRetSemDesc = parametroFicha("PercRetSemDesc");
    pr.semPercentual = perfil.semPercentualRetido;
    pr.modoArredondamento = core::datamGer().modoArredondamentoRetencao();
    const QString unidadeRetencao = pu.retemPorUnidade ? unidade.unidade : QString();
    pr.retencoes = [&](Currency base) {
        core::PedidoRetencao p;
        p.valor = base;
        p.parte = fichas.cliente;
        p.tipo = s("R");
        p.data = QDate::currentDate();
        p.unidade = unidadeRetencao;
        return core::Calcula_retencao_master(p).impostos;
    };
    OpcoesFatura o;
    o.ingles = ingles;
    o.cliente = cliente ? cliente->nome : fichas.cliente;
    o.inicio = revisao.filtroDoHost().inicio;
    o.fim = revisao.filtroDoHost().fim;
    o.moeda = moeda;
    o.grupoAdvogado = core::datamGer().sistemaLogico(s("grupo_adv_rel_ft"));
    const CabecalhoImpressao cabecalho = CabecalhoDaImpressao(unidade.unidade);
    o.rotuloPrestador = cabecalho.prestadora || perfil.prestadorFatura;
    o.solicitante = perfil.solicitanteFatura;
    o.semTipo = perfil.faturaSemTipo;
    o.retencoesIngles = perfil.retencoesIngles;
    if (perfil.prestadorFatura && cliente) o.obsFatura = cliente->obsFatura;
    o.rodape1 = core::datamGer().sistemaTexto(s("linha_rodape_fatura1"));
    o.rodape2 = core::datamGer().sistemaTexto(s("linha_rodape_fatura2"));
    o.resumo = CalculaResumoFatura(pr);
    if (o.resumo.mostraRetencao()) o.linhasRetencao = core::Poe_dados_retencoes(fichas.cliente, o.resumo.impostos, unidadeRetencao, moeda);
    auto r = ModeloFatura(std::move(linhas), o, cabecalho);
    ui_common::ExibeRelatorio(*r, r->title());
}

} // namespace

void ImprimeRevisao(TForm_revisaFT& revisao, const QString& modelo)
{
    if (modelo == QLatin1String("Modelo de Fatura")) imprimeFatura(revisao);
    else imprimeListagemRevisao(revisao);
}

} // namespace lavrix::timesheets
