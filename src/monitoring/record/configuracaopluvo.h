#pragma once
// The monitoring robot's settings row (Rirod_PluvoConfig) as the program
// sees it: every password in clear. Only the settings store knows the forms
// in which the row keeps them, which the outside robot reads.
#include <QDate>
#include <QString>

namespace lavrix::monitoring {

struct ConfiguracaoPluvo {
    QString diretorioPluvo;         // robot program on the workstation
    QString diretorioPluvoServidor; // robot program on the server
    QString servidorPluvo;          // "Servidor Vigilo", kept for the robot
    QString nomeExecutavel;
    int timeOut = 10;
    QString usuarioPluvo;
    QString senhaPluvo;
    QString emailAdm;               // addresses separated by ";"
    bool responsavelEmail = false;
    int emailAgrupado = 0;          // 0 none, 1 lawyer, 2 sector, 3 client
    QDate dataFiltro;               // null: no date
    QString usuKurierAndamento, senKurierAndamento;
    QString usuKurierPublicacoes, usuKurierDistribuicao;
    QString usuBot, senBot;
    QString usuPecaBot, senPecaBot;
    QString usuDistBot, senDistBot;
    bool mostraCliente = false, mostraSetor = false, mostraAdvogado = false, mostraOutraParte = false;
    bool mostraTribunal = false, mostraInstancia = false, mostraDescPasta = false, mostraDescDistribuicao = false;
    QString horaInfo1 = QStringLiteral("  :  ");
    QString horaInfo2 = QStringLiteral("  :  ");
    QString horaInfo3 = QStringLiteral("  :  ");
    QString usuarioWsIntimacoes, senhaWsIntimacoes, hostWsIntimacoes;
    QString tokenWsIntimacoes;      // read only; every save empties it
};

// A distribution target: a word the robot looks for in a client's new lawsuits.
struct AlvoDistribuicao {
    qlonglong id = 0;
    QString codigoCliente;
    QString nomeCliente;
    QString alvo;
};

// A movement keyword rule (Rirod_PluvoConfigMov).
struct RegraPalavraChave {
    qlonglong id = 0; // 0: not stored yet
    QString palavraChave;
    QString codMovimentacao;
    QString codDecisao, codTribunal, codInstancia, codSetor; // empty: no condition
    bool eAudiencia = false;
    bool inserirMovimentacao = false;
    bool checarExistenciaAudiencia = false;
    // Shown in the grid only.
    QString descMovimentacao, descDecisao, descTribunal, descInstancia;
    int nivelInstancia = 0;
};

// One line of the court acronym register (Rirod_PluvoConfigTrib).
struct LinhaSiglaTribunal {
    QString codTribunal;
    QString descTribunal; // shown only
    QString cidade;       // empty: no city
    QString sigla;
    int idComarca = 0;    // 0: no city
    QString uf;
};

} // namespace lavrix::monitoring
