#pragma once
// FiltroRelProc: what the case-folder report's screen (TRel_Proc) hands the
// selection of its folders and the reading of their rows: the filter tabs,
// the hidden folder lists of the folder screen's openings and the options
// of the lower panel that the selection and the detail rows read. The
// layouts of the report read the same record, so it stays one flat value.
// ContextoRelProc holds what does not come from the screen.
#include "platform/money/currency.h"
#include "reports/rules/segurancapastas.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::reports {

// "Usar data de : "
enum class UsoDataRelProc {
    NaoUsar = 0,
    Movimentacao = 1,
    SemMovimentacao = 2,
    Entrada = 3,
    Saida = 4,
    CadastroPastaFisica = 5,
    EntradaProcesso = 6,
};
// "Tipo"
enum class TipoRelProc { Listagem = 0, Relatorio = 1, ParaExcel = 2, ListaMov = 3, Etiqueta = 4, ArquivoWord = 5 };
// "Listar por:"
enum class OrdemRelProc {
    Numero = 0,
    Descricao = 1,
    Cliente = 2,
    StatusProcesso = 3,
    Responsavel = 4,
    PossibPerda = 5,
    OutraParte = 6,
    Comarca = 7,
    Instancia = 8,
};
// "Mostar Moviment. "
enum class AutorizacaoMovRelProc { Todas = 0, SomenteAutorizadas = 1, SomenteNaoAutorizadas = 2 };
// The final date of a correction ("Cálculo de correção e juros: ").
enum class FinalCorrecaoRelProc { DataAtual = 0, UltimaDataIndice = 1, DataInformada = 2 };

// A value pair "... Entre": applies when either bound is above 0.
struct FaixaValorRelProc {
    Currency de;
    Currency ate;
    bool aplica() const { return de > Currency() || ate > Currency(); }
};

struct FiltroRelProc {
    // "Projetos/Pastas"
    QString cliente;                 // Editcli
    bool clienteContem = true;       // chkClienteLike
    QString identificacaoCliente;    // edtIdentificacaoCli
    QString setor;                   // Edit3
    QString status;                  // combotipo; empty: "Todos"
    QString numero;                  // Edit4
    QString descricao;               // Editraz
    QString outraParteContem;        // Edit2
    QString outraParteComeca;        // Edit13
    QString advogadoOutraParte;      // Edtadvoutraparte
    QString responsavel;             // DBLookupComboBox2
    QString advogadoCooperador;      // DblcbAdvogadoCooperador
    QDate dataInicio, dataFim;       // DataI, DataF
    UsoDataRelProc usoData = UsoDataRelProc::NaoUsar;
    QString assinante;               // DBLookupComboBox15
    QString socio;                   // DBLookupComboBox20
    QString contaCliente;            // DBLookupComboBox18
    QString escritorio;              // DBLookupComboBox12
    QString unidade;                 // dbUnidade
    bool semUnidade = true;          // ChkUnidade
    // "Complemento"
    QString contrato;                // EdtContrato
    QString tipoProcesso;            // DBLookupComboBox16
    bool multiTipoP = false;
    QStringList codigosTipoP;        // CodigosTipoP
    QString fase;                    // DBLookupComboBox17
    QString rito;                    // DBLookupComboBox32
    QString demanda;                 // DBLookupComboBox24 "Cliente é:"
    QString esfera;                  // DBLookupComboBox19
    QString grupoEconomico;          // DBLookupComboBox5
    QString ativoPassivo;            // cbxAtivoPassivo: "", "Ativo", "Passivo"
    std::optional<int> grupoFinanceiro; // dblGrupoFinPesq
    std::optional<int> empreendimento;  // dblEmpPesq
    // "Processo"
    QString localContem;             // DBLookupComboBox9 (court code, begins with)
    bool multiTribunal = false;
    QStringList codigosTribunal;     // CodigosTribunal
    QString localIgual;              // DBLookupComboBox21
    QString instancia;               // DBLookupComboBox3
    QString numeroProcesso;          // edtPrc1
    QString comarca;                 // DBLookupComboBox6
    QString uf;                      // Edit5
    bool somenteDistribuicaoAtual = false; // Chq_Distribuicao_Atual
    FaixaValorRelProc valorCausa, valorProvavel, valorArbitrado, valorFinal;
    QString statusProcesso;          // cmbStatusPrc; empty: "Todos"
    QString possibPerda;             // DBLookupComboBox13
    QString vara;                    // DBLookupComboBox14
    // "Movimentação"
    QString movResponsavel;          // DBLookupComboBox1
    QString movCodigo;               // DBLookupComboBox8
    QString movDecisao;              // DBLookupComboBox10
    AutorizacaoMovRelProc autorizacao = AutorizacaoMovRelProc::Todas; // RadioGroup1
    int qtdMovimentos = 0;           // edtQtdMov
    // "Objetos"
    QString objeto;                  // DBLookupComboBox11
    QString objetoLocal;             // DBLookupComboBox4
    QString objetoDecisao;           // DBLookupComboBox7
    // "Empréstimo"
    QString pessoaEmprestimo;        // dblAdvogadoPesquisa (the name)
    QDate dataRetirada, dataDevolucao;
    bool somenteEmprestadas = false; // edtEmprestada
    // Handed over by the folder screen.
    QStringList listPastas;          // ListPastas
    QStringList listaPastas;         // ListaPastas
    int identPastaFisica = 0;        // IdentPastaFisica
    // The lower panel.
    bool movimentacoes = false;      // CheckBox4
    bool objetos = false;            // CheckBox3
    bool fichas = false;             // CheckBox5
    bool debites = false;            // CheckBox6
    bool separaFinanceiras = false;  // CheckBox7
    bool separaDecisao = false;      // CheckBox8
    bool usaRelacionamento = false;  // cbApenso
    bool etiquetaVolume = false;     // chbEtiqueta
    bool usaDatasDetalhe = false;    // udata
    QDate detalheInicio, detalheFim; // MaskEdit1, MaskEdit2
    TipoRelProc tipo = TipoRelProc::Listagem; // detalhes
    int modelo = 1;                  // cbxModelo: "Modelo n"
    OrdemRelProc ordem = OrdemRelProc::Numero; // indiceB
    // What the layouts print.
    bool observacoes = true;         // CheckBox1 "Observações"
    bool dadosProcessos = true;      // CheckBox2 "Dados de Processos:"
    bool indiceRemissivo = false;    // cbIndice
    bool litisconsortes = false;     // chbLitis
    bool descricaoObjetos = false;   // CheckBox9
    bool outraParteCompleta = true;  // Chq_OutraParte_Completa
    bool dataReferencia = false;     // ChqExibeDataRef
    bool obsMovimento = true;        // cbOBSMov
    bool responsavelMovimento = true; // cbResponsavel
    bool valorMovimento = true;      // cbValor
    bool frenteVerso = false;        // chkBoxFrenteVerso
    QString subtitulo;               // edtSubtitulo
    // The correction.
    bool correcao = false;           // cbCorrecaoMonetaria
    FinalCorrecaoRelProc finalCorrecao = FinalCorrecaoRelProc::DataAtual; // rgCorrecao
    QDate dataCorrecao;              // edtDataCorrecao; invalid: not a date

    // A lawsuit filter is set (the distribution form of the selection).
    bool temFiltroProcesso() const;
};

// What the run reads besides the screen.
struct ContextoRelProc {
    QString perfil;                   // PerfilInstalacao
    bool usaDistribuicao = false;     // usa_nova_distribuicao
    ContextoSegurancaPastas seguranca;
    // The typed client against the user's client-profile rule
    // (FiltroPerfilCliente); none in a context built by hand.
    std::function<db::SqlCondition(const QString& cliente)> perfilCliente;
    bool correcaoAutomaticaObj = false; // CorrecaoAutomaticaObj
    // The status text of a time sheet (DescricaoStatusFichaTempo).
    std::function<QString(const QString& status)> statusFicha;
};
// The logged user's context.
ContextoRelProc contextoRelProcDaSessao();

} // namespace lavrix::reports
