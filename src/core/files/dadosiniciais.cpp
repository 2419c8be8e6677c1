#include "core/files/dadosiniciais.h"

#include "platform/db/query.h"

#include <QFile>
#include <QSet>

namespace lavrix::core {

namespace {

struct MunicipioPadrao {
    QString codigo, nome, uf;
};

const QList<MunicipioPadrao>& municipiosPadrao()
{
    static const QList<MunicipioPadrao> lista = [] {
        QList<MunicipioPadrao> l;
        QFile f(QStringLiteral(":/core/municipiosibge.tsv"));
        if (!f.open(QIODevice::ReadOnly)) return l;
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        l.reserve(linhas.size());
        for (const QString& linha : linhas) {
            const QStringList c = linha.trimmed().split(QLatin1Char('\t'));
            if (c.size() == 3) l.append({c[0], c[1], c[2]});
        }
        return l;
    }();
    return lista;
}

} // namespace

const QList<ParametroPadrao>& ParametrosPadrao()
{
    static const QList<ParametroPadrao> lista{
    {"AbaProdutoPastas", "Pastas", "Aba Produtos", kLogico},
    {"AbaTrabalhistaPastas", "Pastas", "Aba Trabalhista", kLogico},
    {"AdvNF", "NFSe", "Adv NF", kLogico},
    {"AlertarDataFutura", "Geral", "Alertar data futura", kLogico|kInteiro},
    {"AlertarDataPassada", "Geral", "Alertar data passada", kLogico|kInteiro},
    {"AtualizaLitisPasta", "Pastas", "Atualiza litis pasta", kLogico},
    {"AutoDropDownWidth", "Customização", "Auto drop down width", kLogico},
    {"BackOfficeCumpriOSDelegadas", "Prazos", "Back office cumpri OS delegadas", kLogico},
    {"BackOfficeDeProvidencia", "Prazos", "Back office de providência", kLogico},
    {"BloquearCampoPagoAoAdv", "Debites", "Bloquear campo pago ao adv", kLogico},
    {"BloquearDataPassadaPrazo", "Geral", "Bloquear data passada prazo", kLogico|kInteiro},
    {"BloquearEdicaoPastasMovimentac", "Pastas", "Bloquear edição pastas movimentação", kLogico},
    {"BloquearEdicaoPastasObjetos", "Pastas", "Bloquear edição pastas objetos", kLogico},
    {"BloqueiaEdicaoDebite", "Debites", "Bloqueia edição debite", kLogico},
    {"BloqueiaMoviPublicadores", "Pastas", "Bloqueia movi publicadores", kLogico},
    {"BloqueiaTrocarClientePastas", "Pastas", "Bloqueia trocar cliente pastas", kLogico},
    {"BloqueioGeralDataRetroativa", "Debites", "Bloqueio geral data retroativa", kLogico},
    {"BloqueioLanNumDocDupl", "Financeiro", "Bloqueio lan num doc dupl", kLogico},
    {"CaminhoReciboReembolsoDespesas", "Debites", "Caminho do Word para o Recibo de Reembolso de Despesas", kTexto},
    {"CancFaturaSemVerificarBloqueio", "Geral", "Canc fatura sem verificar bloqueio", kLogico},
    {"CarregarDadosObjetoPrincipal", "Pastas", "Carregar dados objeto principal", kLogico},
    {"Certificado_NovaLima", "NFSe Nova Lima", "Nº de série do certificado digital", kTexto},
    {"ClienteCloud", "NFSe", "Cliente cloud", kLogico},
    {"CNPJ_NovaLima", "NFSe Nova Lima", "CNPJ da empresa em Nova Lima", kTexto},
    {"CodigoCNAENovaLima", "NFSe Nova Lima", "CNAE em Nova Lima", kTexto},
    {"CodigoContabilSequencial", "Cadastros", "Código contábil sequencial", kLogico},
    {"CodMovContratoClienteAviso", "Contratos", "Cod mov contrato cliente aviso", kTexto},
    {"ControleContratoNovosCampos", "Contratos", "Controle contrato novos campos", kLogico},
    {"CorProcessoEstrategico", "Prazos", "Cor processo estratégico", kLogico|kTexto},
    {"CorrecaoAutomatica", "Pastas", "Correção automática", kLogico},
    {"CorrecaoAutomaticaObj", "Pastas", "Correção automática obj", kLogico},
    {"CorrigeValorReceitaFederal", "Cadastros", "Corrige valor receita federal", kLogico},
    {"CortaDescricaoNFSe", "NFSe", "Corta descrição nfse", kLogico},
    {"DataInicialPorQtdDias", "Debites", "Data inicial por qtd dias", kLogico|kInteiro},
    {"DebiteCabIntegracao", "Cadastros", "Debite cab integração", kLogico},
    {"DefaultAvisarAntes", "Prazos", "Default avisar antes", kInteiro},
    {"DesabilitaBotaoMinimizar", "Customização", "Desabilita botão minimizar", kLogico},
    {"ExcluirCPRAposRateio", "Financeiro", "Excluir CPR após rateio", kLogico},
    {"FaturaFichaTempoSemRevisar", "Faturamento", "Fatura ficha tempo sem revisar", kLogico},
    {"FaturaFTSemContrato", "Contratos", "Fatura FT sem contrato", kLogico},
    {"FaturaWordPadrao", "Faturamento", "Fatura word padrão", kLogico|kTexto},
    {"FechaPastaAoGravarMovimentacao", "Pastas", "Fecha pasta ao gravar movimentação", kLogico},
    {"FraseSecreta_NovaLima", "NFSe Nova Lima", "Frase secreta do ISS Digital de Nova Lima", kTexto},
    {"FTBloqueadaUsaFranquia", "Contratos", "FT bloqueada usa franquia", kLogico},
    {"GEDWebService", "Cadastros", "GED web service (o texto é o endereço do serviço: servidor[:porta])", kLogico|kTexto},
    {"GEDWebServiceMarcador", "Cadastros", "Marcador compartilhado do GED web service", kTexto},
    {"GEDWebServiceSenha", "Cadastros", "Senha da conta do GED web service", kTexto},
    {"GEDWebServiceUsuario", "Cadastros", "Usuário da conta do GED web service", kTexto},
    {"GravarFaturaNoGed", "Debites", "Gravar fatura no ged", kLogico},
    {"HabilitaClassificacaoCliente", "Cadastros", "Habilita classificação cliente", kLogico},
    {"HabilitaDesempenhoPastas", "Pastas", "Habilita desempenho pastas", kLogico},
    {"HabilitaNovoModuloOBjetos", "Pastas", "Habilita novo módulo objetos", kLogico},
    {"HabilitaOpcoesCumprirPrazo", "Pastas", "Habilita opções cumprir prazo", kLogico},
    {"HabilitaPerfilRegraCliente", "Geral", "Habilita perfil e regra por cliente", kLogico},
    {"HabilitaResponsavelAtendimento", "Cadastros", "Habilita responsável atendimento", kLogico},
    {"HabilitaVinculoContaIdentSetor", "Customização", "Habilita vínculo conta ident setor", kLogico},
    {"HabilitaVinculoUnidadeSetor", "Pastas", "Habilita vínculo unidade setor", kLogico},
    {"HoraPadraoPrazos", "Prazos", "Hora padrão prazos", kTexto},
    {"IdentClienteSequencial", "Pastas", "Ident cliente sequencial", kLogico},
    {"IncluirFaturaDebiteEmail", "Debites", "Incluir fatura debite email", kLogico},
    {"IniciaContrato", "Pastas", "Inicia contrato", kLogico},
    {"InscricaoM_NL", "NFSe Nova Lima", "Inscrição Municipal em Nova Lima", kTexto},
    {"IntegracaoRodOdu", "Publicações", "Integração rod odu", kLogico},
    {"LanClienteBloqueado", "Geral", "Lan cliente bloqueado", kLogico},
    {"LanClienteInativo", "Geral", "Lan cliente inativo", kLogico},
    {"LevarIdentCliParaDebite", "Pastas", "Levar ident cli para debite", kLogico},
    {"LimpaCamposFatFT", "Faturamento", "Limpa campos fat FT", kLogico},
    {"ListaFaturaLiberadaBaixa", "Cadastros", "Lista fatura liberada baixa", kLogico},
    {"ListaSomenteAdvAtivos", "Prazos", "Lista somente adv ativos", kLogico},
    {"ListMovSetorAdvPastas", "Pastas", "List mov setor adv pastas", kLogico},
    {"LivreDigitRateioGeral", "Financeiro", "Livre digit rateio geral", kLogico},
    {"MostraDesconto", "Financeiro", "Mostra desconto", kLogico},
    {"MostraFTMovimentacaoPasta", "Pastas", "Mostra FT movimentação pasta", kLogico},
    {"MostrarSomenteClienteAtivoGrid", "Customização", "Mostrar somente cliente ativo grid", kLogico},
    {"MovMostrarClienteVermelho", "Pastas", "Mov mostrar cliente vermelho", kLogico},
    {"MultiplasMoedas", "Cadastros", "Utiliza múltiplas moedas", kLogico},
    {"NaoPermitirDebiteDataRetro", "Debites", "Não permitir debite data retro", kLogico},
    {"NaoTipoLanNFSe", "NFSe", "Não tipo lan nfse", kLogico},
    {"NFSeNovaLima204", "NFSe", "NFS-e de Nova Lima na versão 2.04", kLogico},
    {"NomenclaturaDebBloqueado", "Geral", "Nomenclatura deb bloqueado", kLogico|kTexto},
    {"NomenclaturaFTBloqueado", "Fichas de Tempo", "Nomenclatura FT bloqueado", kLogico|kTexto},
    {"NovosCamposContaIdent", "Cadastros", "Novos campos conta ident", kLogico},
    {"NumerarProposta", "Cadastros", "Numerar propostas", kLogico|kInteiro},
    {"NumeroTituloIgualCPR", "NFSe", "Número título igual CPR", kLogico},
    {"NumMaximoRegParaAtualizarMov", "Debites", "Num máximo reg para atualizar mov", kInteiro},
    {"ObrigaDistrMovLanProv", "Pastas", "Obriga distr mov lan prov", kLogico},
    {"ObrigaFT", "Pastas", "Obriga FT", kLogico},
    {"ObrigarCopiaAdvPrazo", "Customização", "Obrigar copia adv prazo", kLogico},
    {"OrdenacaoSetorCustoPorDescrica", "Debites", "Ordenação setor custo por descrição", kLogico},
    {"ParteEnvolvidaContraria", "Pastas", "Parte envolvida contrária", kLogico},
    {"PastaInativaVermelho", "Pastas", "Pasta inativa vermelho", kLogico},
    {"PastaParecerTema", "Pastas", "Pasta parecer tema", kLogico},
    {"PercRetSemDesc", "Faturamento", "Perc ret sem desc", kLogico},
    {"PermiteExcluirPastaComRegistro", "Pastas", "Permite excluir pasta com registro", kLogico},
    {"PermiteInativarAdvogado", "Cadastros", "Permite inativar advogado", kLogico},
    {"PermiteInserirObsAgenda", "Prazos", "Permite inserir obs agenda", kLogico},
    {"PermiteVariosPrazos", "Pastas", "Permite vários prazos", kLogico},
    {"PesquisaContaIdentSemCliente", "Prazos", "Pesquisa conta ident sem cliente", kLogico},
    {"PesquisaPastaEnter", "Pastas", "Pesquisa pasta enter", kLogico},
    {"PesquisarCtaIdentAntesCliente", "Debites", "Pesquisar cta ident antes cliente", kLogico},
    {"ProcessoDigitalAzul", "Pastas", "Processo digital azul", kLogico},
    {"ProjetoProcessoMesesAnteriores", "Faturamento", "Projeto processo meses anteriores", kLogico},
    {"PublicadoresInsMovAdvUsu", "Publicações", "Publicadores ins mov adv usu", kLogico},
    {"RateiaFatFixaFTOKCob", "Contratos", "Rateia fat fixa FT OK cob", kLogico},
    {"RateioPagDebite", "Debites", "Rateio pag debite", kLogico},
    {"RateioSetorFatProjeto", "Faturamento", "Rateio setor fat projeto", kLogico},
    {"RegistrosPastasNiveis", "Pastas", "Registros pastas níveis", kLogico},
    {"RemoveMsgExplCumpPrazo", "Prazos", "Remove msg expl cump prazo", kLogico},
    {"ReplicaUltimoRegistroCR", "Financeiro", "Replica último registro CR", kLogico},
    {"RestringeUsuarioUnidadeBanco", "Customização", "Restringe usuário unidade banco", kLogico},
    {"RetiraCaracteresProcesso", "Pastas", "Retira caracteres processo", kLogico},
    {"RPS_NL_Codigo_Municipio", "NFSe Nova Lima", "Código do Município (tabela IBGE) de Nova Lima", kTexto},
    {"RPS_NL_Ultimo_Lote", "NFSe Nova Lima", "Último Lote de Nova Lima", kInteiro},
    {"RPS_NL_Ultimo_Numero", "NFSe Nova Lima", "Último RPS de Nova Lima", kInteiro},
    {"SchemaNFSe_NL", "NFSe Nova Lima", "Pasta dos schemas da NFS-e de Nova Lima", kTexto},
    {"SegurancaV2", "Customização", "Segurança por perfis (versão 2)", kLogico},
    {"Senha_NovaLima", "NFSe Nova Lima", "Senha de acesso ao ISS Digital de Nova Lima", kTexto},
    {"SenhaCertificadoDigital", "NFSe Nova Lima", "Senha do certificado digital", kTexto},
    {"SenhaSuporteFT", "Fichas de Tempo", "Senha do banco de suporte", kTexto},
    {"SiteDefaultLoginAllUsers", "Geral", "Site default login all users", kLogico|kTexto},
    {"SubStatusCPR", "Financeiro", "Sub status CPR", kLogico},
    {"SuporteFT_Banco", "Fichas de Tempo", "Suporte FT banco", kTexto},
    {"SuporteFT_Criptografia", "Fichas de Tempo", "Suporte FT criptografia", kTexto},
    {"SuporteFT_Driver", "Fichas de Tempo", "Suporte FT driver", kTexto},
    {"SuporteFT_Servidor", "Fichas de Tempo", "Suporte FT servidor", kTexto},
    {"SuporteFT_Usuario", "Fichas de Tempo", "Suporte FT usuário", kTexto},
    {"TempoLimiteUnificacaoPDF", "Debites", "Tempo limite unificação PDF", kInteiro},
    {"TipoDebiteFaturamentoOS", "Debites", "Tipo debite faturamento OS", kTexto},
    {"TipoServicoNovaLima", "NFSe Nova Lima", "Código Serviço em Nova Lima", kTexto},
    {"TruncRetencoesImpostos", "Debites", "Trunc retenções impostos", kInteiro},
    {"UltimaFatDeb", "Debites", "Última fat deb", kLogico},
    {"UsaCustoReceita", "Cadastros", "Usa custo receita", kLogico},
    {"UsaDataDisponibilizacao", "Publicações", "Usa data disponibilização", kLogico},
    {"UsaNFSePorUnidade", "NFSe", "Utiliza NFSe por Unidade", kLogico},
    {"UsaRateioUCusteio", "Debites", "Utiliza rateios múltiplos.", kLogico},
    {"UsarFiltroDebitesPorContrato", "Debites", "Usar filtro debites por contrato", kLogico},
    {"UsarPerctEncTipoLan", "Financeiro", "Usar perct enc tipo lan", kLogico},
    {"UsaSetorAdvogadoComissao", "Contratos", "Usa setor advogado comissão", kLogico},
    {"UsaTabelaAdvOutraParte", "Pastas", "Usa tabela adv outra parte", kLogico},
    {"UsaTabelaNaoCliente", "Pastas", "Usa tabela não cliente", kLogico},
    {"UsaTabelaOutraParte", "Pastas", "Usa tabela outra parte", kLogico},
    {"UsaValorCorrigidoTributos", "Pastas", "Usa valor corrigido tributos", kLogico},
    {"UtilizaImportacaoWendal", "NFSe", "Utiliza importação wendal", kLogico},
    {"UtilizaRodapeUnidade", "NFSe", "Utiliza o rodapé da unidade nos relatórios", kLogico},
    {"UtilizaSetorContaIdent", "Debites", "Utiliza setor conta ident", kLogico},
    {"UtilizaSetorCustoAdvogado", "Pastas", "Utiliza setor custo advogado", kLogico},
    {"UtilizaSetorPastaNoDebite", "Debites", "Utiliza setor pasta no debite", kLogico},
    {"ValidaNumeracaoUnica", "Pastas", "Valida numeração única", kLogico},
    {"ValidaOutraParte", "Pastas", "Valida outra parte", kLogico},
    {"ValidaShortCode", "Cadastros", "Valida short code", kLogico},
    {"VerificarDuplicidadeCPR", "Financeiro", "Verificar duplicidade CPR", kLogico},
    {"VinculaComissaoCPR", "Financeiro", "Vincula comissão CPR", kLogico},
    {"VinculaPastasComCPR", "Pastas", "Vincula pastas com CPR", kLogico},
    {"VincularGEDsDebiteNaCPR", "Debites", "Vincular GED s debite na CPR", kLogico},
    {"VinculoEntreSetoreInstrumento", "Contratos", "Vínculo entre setores e instrumento", kLogico},
    {"VinculoMovimentacaoSetor", "Prazos", "Vínculo movimentação setor", kLogico},
    {"VinculoTribunais", "Pastas", "Vínculo tribunais", kLogico},
    };
    return lista;
}

int GravaParametrosPadrao(db::Database& db)
{
    db::Transaction t(db);
    QSet<QString> existentes;
    {
        db::Query q = db.select(QStringLiteral("SELECT SiglaParametro FROM Rirod_Parametros"));
        while (q.next()) existentes.insert(q.value(0).toString().trimmed().toLower());
    }
    int inseridos = 0;
    for (const ParametroPadrao& p : ParametrosPadrao()) {
        const QString sigla = QLatin1String(p.sigla);
        if (existentes.contains(sigla.toLower())) continue;
        db.exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, TipoParametro, DescParametro, ParametroStr, "
                               "ParametroInt, ParametroBool) VALUES (:s, :t, :d, :str, :int, :bool)"),
                {{QStringLiteral("s"), sigla},
                 {QStringLiteral("t"), QString::fromUtf8(p.grupo)},
                 {QStringLiteral("d"), QString::fromUtf8(p.descricao)},
                 {QStringLiteral("str"), (p.valores & kTexto) ? QVariant(QStringLiteral("")) : QVariant()},
                 {QStringLiteral("int"), (p.valores & kInteiro) ? QVariant(0) : QVariant()},
                 {QStringLiteral("bool"), (p.valores & kLogico) ? QVariant(QStringLiteral("F")) : QVariant()}});
        ++inseridos;
    }
    t.commit();
    return inseridos;
}

int TotalMunicipiosIBGEPadrao() { return int(municipiosPadrao().size()); }

int GravaMunicipiosIBGE(db::Database& db)
{
    const QList<MunicipioPadrao>& lista = municipiosPadrao();
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Municipio_ibge")).toInt() >= lista.size()) return 0;
    db::Transaction t(db);
    QSet<QString> existentes;
    {
        db::Query q = db.select(QStringLiteral("SELECT codigo FROM Rirod_Municipio_ibge"));
        while (q.next()) existentes.insert(q.value(0).toString().trimmed());
    }
    // A municipality whose city hall the program speaks to (it has a
    // provider) is offered where an NFS-e is configured.
    QSet<QString> integradas;
    {
        db::Query q = db.select(QStringLiteral("SELECT codigo_municipio FROM Rirod_NFSe_Provedor"));
        while (q.next()) integradas.insert(q.value(0).toString().trimmed());
    }
    int inseridos = 0;
    db::Query ins = db.query(QStringLiteral("INSERT INTO Rirod_Municipio_ibge (codigo, nome, uf, nfse_integrada) "
                                            "VALUES (:c, :n, :u, :i)"));
    for (const MunicipioPadrao& m : lista) {
        if (existentes.contains(m.codigo)) continue;
        ins.bind(QStringLiteral("c"), m.codigo);
        ins.bind(QStringLiteral("n"), m.nome);
        ins.bind(QStringLiteral("u"), m.uf);
        ins.bind(QStringLiteral("i"), integradas.contains(m.codigo) ? 1 : 0);
        ins.exec();
        ++inseridos;
    }
    t.commit();
    return inseridos;
}

void GravaDadosIniciais(db::Database& db)
{
    GravaParametrosPadrao(db);
    GravaMunicipiosIBGE(db);
}

} // namespace lavrix::core
