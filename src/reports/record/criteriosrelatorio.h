#pragma once
// CriteriosRelatorio: everything the report generator's screen holds when
// "Imprimir" is pressed, as typed values (the statement assembly and the
// print routines read only this record, never the controls). Codes and
// keys are the look-ups' keys; an empty text or a -1 index is "not used".
// Dates are the edits' texts as typed (dd/mm/yyyy, blank when the mask is
// empty); the value ranges are already checked amounts.
#include "core/routines/filtrorelatorio.h"
#include "platform/money/currency.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::reports {

// One section's direct filter and ordering (folders, movements, objects,
// lawsuits, co-parties, non-clients).
struct SecaoCriterios {
    // The structured lines in list order (parentheses balanced when
    // "Imprimir" gets here). A condition's connector joins it to what
    // precedes only when ConstrutorFiltroDireto::ligaAnterior says so.
    QList<core::LinhaFiltroDireto> linhas;
    // "Exibir todos os registros, respeitando o filtro" (0) or "Exibir
    // somente os registros que respeitem o filtro" (1); the folders have none.
    int exibicao = 0;
    // The "Ordenar por:" choice (its column) and the ordering page's
    // columns in order (catalogue columns only, duplicates kept).
    QString ordenarPor;
    QStringList ordem;
    // The ordering text of AjustaOrdenacao: " ORDER BY ..." for the folders
    // (alias "P."), ", ..." for the other sections.
    QString ordenacao;
};

struct CriteriosRelatorio {
    int tipoRelatorio = 0; // 0 general, 1 loss possibility, 2 folder summary
    bool usaView = true;
    // The installation variant of the screen (view-based, general kind):
    // its detail conditions also keep to the folders of the folder direct
    // filters, and "Verificar o Litis Consórcio" (checaLitis) lets the
    // economic group reach folders where a client of the group is a co-party.
    bool variante = false;
    bool checaLitis = false;
    bool usaNovaDistribuicao = false;
    QString titulo;

    // "Pastas/Processos"
    QString cliente, identificacao, setor;
    int status = -1;          // item index of "Status"; -1 none
    QString statusTexto;      // its text
    QString pasta, descricao, outraParte, advOutraParte, responsavel;
    int usarData = 0;         // "Não Usar", "Movimentação", "Sem Movimentação", "Entrada", "Saida", "Entrada do Processo"
    QString dataIni, dataFim;
    QString advAssinante, advSocio, escritorio, unidade, contaCliente;
    bool relacionamento = false, usaApenso = true;
    QString dataCorrecao;

    // "Complementos"
    QString contrato, tipoProcesso, faseProcesso, rito, demanda, esfera, grupoEconomico, grupoTrabalho;
    bool multiTipoP = false;
    QStringList codigosTipoP;

    // "Movimentações"
    QString movResponsavel, movDescricao, movDecisao;
    int movimentacoes = 1;    // "Todas", "Somente Autorizadas", "Somente não Autorizadas"
    int qtdMovimentacao = 0;
    int movDatas = 1;         // "Crescente", "Decrescente"
    QString dataMov1, dataMov2; // folders without movements between the two

    // "Processos"
    QString procLocal, procInstancia, procNumero, procComarca, procUF, procVaras, procPossibPerda;
    bool multiTribunal = false;
    QStringList codigosTribunal;
    Currency causaIni, causaFim, provavelIni, provavelFim, arbitrarioIni, arbitrarioFim, finalIni, finalFim;
    QString procStatus;       // "ND", "Ativo", "Suspenso", "Encerrado", "Todos"
    bool processoAtual = false, exibeAtual = false;

    // "Objetos"
    QString objeto, objLocal, objDecisao;

    // "Relacionamento"
    int filtroRelacionamento = 2; // principal only, dependent only, all
    int relPrincipalOp = -1;      // "Contenha", "Não contenha"
    QString relPrincipal;
    int relDependenteOp = -1;
    QString relDependente;

    // "Formato": the format's code (empty: none) and each visible,
    // non-empty value by its field number 1 to 15.
    QString formato;
    QMap<int, QString> valoresFormato;

    // "Trabalhista": the chosen key by the labour record's column
    // (codigo_tipo_contratacao, codigo_empregador ...), the two yes/no
    // combos (-1 none, 0 "Sim", 1 "Não"), the registration number and dates.
    QMap<QString, QString> trabalhista;
    int nexo = -1, responsabilidade = -1;
    QString numeroMatricula, dataAdmissao, dataDemissao;

    SecaoCriterios pastas, movimentacoesFiltro, objetos, distribuicoes, litis, naoClientes;
};

// What prints the generator's report (installed by the print routines):
// kinds 0 and 2 the general report and the folder summary, kind 1 the
// loss-possibility report. Until installed, "Imprimir" answers that the
// function is not available.
class ImpressaoGerador {
public:
    virtual ~ImpressaoGerador() = default;
    virtual void imprime(QWidget* tela, const CriteriosRelatorio& criterios) = 0;
};

} // namespace lavrix::reports
