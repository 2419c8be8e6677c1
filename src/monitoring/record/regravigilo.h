#pragma once
// The monitoring rules (Rirod_PluvoConfigRegra), their members
// (Rirod_PluvoConfigRegraProcessos: one lawsuit instance each) and the folder
// search that creates a rule, as the stores hand them over.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::monitoring {

// Kind of search the robot runs for a rule's members (busca_peca).
enum class BuscaPeca { Andamentos = 0, Pecas = 1, Todos = 2 };

struct RegraVigilo {
    int codigo = 0;
    QString nome;
    QString dias;                           // "1,3,5": day numbers 1 (Seg) to 7 (Dom)
    QString horaPrimeiro = QStringLiteral("00:00");
    QString horaSegunda = QStringLiteral("00:00");
    QString usuario;
    QDate dataFiltro;                       // invalid: no date (stored as 29/12/1899)
    int buscaPeca = int(BuscaPeca::Andamentos);
};

// A member row with what the member list shows beside it.
struct MembroRegra {
    int codigo = 0;
    int codigoRegra = 0;
    QString pasta;
    QString nrProcesso;                     // digits only
    QString cliente;
    QString instancia;
    std::optional<int> nivelInstancia;      // empty when the instance is not registered
    QDateTime dataIntegracao;               // null until the outside service takes it
    QDateTime dataIntegracaoPeca;
    QString uf;                             // of the matching lawsuit instance
    QString status;                         // Status_Integracao, filled by the rules
};

// One instance to add to a rule (InserirProcessoRegra's arguments).
struct ProcessoRegra {
    int regra = 0;
    QString pasta;
    bool substitui = false;                 // the folder's other member rows go first
    QString instancia;
    QString usuario;
    QString horaSegundo = QStringLiteral("00:00");
    QString horaPrimeiro = QStringLiteral("00:00");
    QString dias;
    QString numero;                         // any form: only its digits are stored
};

// A folder being added by hand: its process number and the instance to follow.
struct PastaParaRegra {
    QString numero;                         // NumPrc1
    QString instancia;                      // D_Codigo_Inst of the chosen instance row
};

// What the robot may use, read from the settings row before each search.
struct MarcasCredenciais {
    bool robotAndamentos = false;           // usu_bot and sen_bot filled
    bool robotPecas = false;                // usu_peca_bot and sen_peca_bot filled
    bool outroAndamentos = false;           // usu_kurier_andamento filled
};

// A court of Rirod_Tribunal_Integracao.
struct TribunalIntegracao {
    bool andamento = false;
    bool pecas = false;
};

// Which date the search's period applies to.
enum class DataPesquisa { NaoUsar = 0, CadastroPasta = 1, EntradaProcesso = 2, Movimentacao = 3 };

// The folder search's filters; empty members restrict nothing.
struct FiltroPastasRegra {
    DataPesquisa usarData = DataPesquisa::NaoUsar;
    QDate inicio, fim;
    QStringList clientes;                   // one code, or the multi-selection's codes
    QString setor;
    QString status;
    QStringList advogados, unidades, tiposProjeto, fasesProjeto, tribunais, instancias, cidades,
        possibilidadesPerda, movimentacoes, decisoes;
    QString pasta;
    QString numeroProcesso;
    QString contrato;
    std::optional<double> valorDe, valorAte; // used when de >= 0 and ate > 0
    QString statusProcesso;                 // "Não aplicável", "Ativo", "Suspenso", "Encerrado"; empty: any
    QString uf;
};

// A row of the search's result with the values the rules compute for it.
struct LinhaResultadoRegra {
    QString pasta;                          // Codigo_Comp
    QString cliente;                        // Nome
    QString numero;                         // NumPrc1
    QString instanciaDistribuicao;          // D_Codigo_Inst
    QString codigoInstancia;                // Rirod_Instancia.Codigo
    std::optional<int> nivelInstancia;
    QString uf;
    QString siglaTribunal;
    QString statusIntegracao;
    int integracao = 0;                     // -1 invalid number, 0 nothing, 1 or 2 services offered
};

} // namespace lavrix::monitoring
