#pragma once
// What the folder search page holds: every criterion as typed or chosen and
// the multi-selection state the pickers leave between searches. The search
// page fills it, the query builder reads it; nothing of it is stored.
// Texts are as typed (dates "dd/mm/yyyy", an empty or "  /  /    " box is
// empty); lookup choices hold the chosen key, empty (or null) when none.
#include "folders/search/filtrotrabalhista.h"
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

namespace lavrix::folders {

// A date range of two boxes; it counts only when both are filled.
struct PeriodoDigitado {
    QString inicial;
    QString final_;
};

enum class ModoRefCliente { IniciaCom, Igual, Contem };
enum class FiltroValor { MaiorQue, MenorQue, MaiorOuIgual, MenorOuIgual, Entre };
enum class TempoWorkflow { Nenhum, Atrasado, EmTempo };

struct CriteriosPesquisa {
    // --- quick column
    QString numeroProcessoContenha;
    bool somenteNumeros = false;
    QString outraParteContenha;
    bool pesquisaFonetica = false;
    QString descricaoContenha;
    QString pastaContenha;
    QString pastaComeceCom;
    QString clienteContenha;
    QString clienteIgual;
    QString contaClienteContenha;
    QString statusPasta = QStringLiteral("Todos");
    QString setorCusto;
    QVariant statusWorkflow;
    bool relacionamento = false;

    // --- "Dados Gerais"
    QString statusCliente; // demand type
    QString pastaExata;
    QString advogadoCooperador;
    QString contrato;
    ModoRefCliente modoRefCliente = ModoRefCliente::IniciaCom;
    QString refCliente;
    QString volumePasta;
    QString localArquivo;
    QString grupoEconomico;
    QVariant grupoFinanceiro;
    QVariant empreendimento;
    PeriodoDigitado dataEntrada;
    PeriodoDigitado dataFechamento;
    PeriodoDigitado dataRef;
    QString esfera;
    QString fase;
    QString advogado;
    QString unidade;
    bool consideraSemUnidade = true;
    QString rito;
    bool exibeUltimas = false;
    QString ultimasInseridas; // quoted codes joined by ", "
    QString advogadoAssinante;
    QString advogadoSocio;
    QString escritorio;
    QString advOutraParteContenha;
    QVariant classificacao;
    QString observacaoContenha;
    QString litisconsorcioContenha;
    QString assuntoTermos; // Merrow only
    QString subStatusWorkflow;
    TempoWorkflow tempoWorkflow = TempoWorkflow::Nenhum;
    QVariant prioridade;
    QVariant hierarquia;
    bool somenteLitis = false;
    bool emprestada = false;
    QString parteEnvolvida;
    QString parteContraria;

    // --- "Processos"
    QString statusProcesso; // "", "Não aplicável", "Ativo", "Suspenso", "Encerrado"
    QString tipoProcesso;
    QString tipoProcessoPareceres; // the single type of "Pareceres"
    std::array<QString, 4> numeroInstancia;
    QString protocolo3;
    QString protocolo4;
    QString tribunal;
    QString comarca;
    QString tipoNaoContenha;
    QString outraParteLitisContenha;
    bool processoDigital = false;
    bool processoEstrategico = false;
    bool valorInestimavel = false;

    // --- "Distribuições"
    QString distTribunal;
    QString distVara;
    QString distTipoVara;
    QString distNumeroVara;
    QString distUF;
    QString distComarca;
    QString distNumeroProcesso;
    QString distNumeroProtocolo;
    QString distDataEntrada;
    QString distDataSaida;
    bool distAtual = false;

    // --- "Movimentações"
    bool usarDatas = false;
    PeriodoDigitado movData;
    bool usarDataInsercao = false;
    PeriodoDigitado movInsercao;
    QString movNumero;
    QString movAdvogado;
    QString movCodigo;
    QString movDecisao;
    QString movDescricao;
    bool movVigilo = false;

    // --- "Campos livres" and "Formato" (only the visible boxes count)
    std::array<QString, 3> camposLivres;
    QVariant formato;
    std::array<QString, 15> valoresFormato;
    std::array<bool, 15> formatoVisivel{};

    // --- "Valores"
    QString valor1;
    QString valor2;
    FiltroValor filtroValor = FiltroValor::MaiorQue;

    // --- "Objetos"
    QString objeto;
    QVariant tipoObjeto;
    QString objTribunal;
    QString objDecisao;
    QString objPerda;
    QVariant causaPedir;
    QVariant causaReal;
    QString objetoDescritivo;
    QString objDescricao;
    QString cda;

    // --- "Anotação Relatório"
    QString anotacaoContenha;

    // --- "Empréstimos"
    QString pessoaEmprestimo;
    QString dataRetirada;
    QString dataDevolucao;
    bool somenteEmprestadas = false;

    // --- "Pareceres"
    QString legislacao;
    QString parecerNumero;
    QString esferaParecer; // description of the single sphere
    QString artNumero, artLetra, artNumeroLetra;
    QString parNumero, parLetra;
    QString incNumero, incLetra;
    QString alineaNumero, alineaLetra;
    QString palavraChave;

    // --- "Vigilo"
    PeriodoDigitado vigiloAtualizacao;
    QVariant regraVigilo;
    bool semRegraVigilo = false;
    bool novasDistribuicoes = false;
    PeriodoDigitado criacaoDistribuicao;

    // --- "Lavsync"
    bool emSincronia = false;
    QString pastaServidor;
    PeriodoDigitado sincronia;

    // --- multi-selection state
    QStringList tribunaisSelecionados;
    QStringList tiposProcessoSelecionados;
    QStringList ritosSelecionados;
    QString ufsSelecionadas;       // comma list
    QString comarcasSelecionadas;  // comma list
    QString codMovSelecionados;    // comma list
    QString advogadosSelecionados; // comma list
    QString fasesSelecionadas;     // comma list
    QStringList legislacoesSelecionadas;
    QStringList palavrasChaveSelecionadas;
    QStringList esferasSelecionadas; // ids
    QStringList ramosSelecionados, gruposSelecionados, objetosTemaSelecionados, tesesSelecionadas,
        tesesEspecificasSelecionadas; // theme ids per level

    // --- conditions handed over by the labour and phase-history filters
    FiltroTrabalhista filtroTrabalhista;
    db::SqlCondition filtroHistoricoFase;
};

// Whether a typed text counts as given (a date box holding only its mask
// counts as empty).
bool preenchido(const QString& texto);

} // namespace lavrix::folders
