#pragma once
// What the installation profile and the settings decide about the contract
// screen when it is created and shown: captions, which controls and tabs
// show, the value formats and the workflow condition " Polo ".
#include "contracts/rules/condicaopolo.h"

#include <QString>

namespace lavrix::contracts {

struct ParametrosTelaContratos {
    QString instalacao;
    bool multiplasMoedas = false;    // parameter MultiplasMoedas
    bool gerarFatComRateio = false;  // settings Gerar_Fat_Com_Rateio
    QString gedUsar;                 // settings GED_usar
    QString setorCustoInativo;       // settings SetorCustoInativo
};

struct ConfiguracaoTelaContratos {
    bool mostraObservacao = false;     // the search's "Observação que contenha"
    bool outraParte = false;           // the party is called "Outra Parte"
    bool classificacao = false;        // "Empreendimento" reads "Classificação"
    bool ocultaDocumentos = false;     // the tab "Documentos" never shows
    bool desconsideraAgrupamento = false;  // "Desconsiderar agrupamento por setor" shows
    bool mesmoSoSetorHabilitado = true;    // "É o mesmo (só altera setor de Custo)" enabled
    bool mostraRateioFixo = false;         // the fixed fees' apportionment choice shows
    bool formataValores = false;           // value fields get the value format
    bool setorSoAtivos = false;            // the sector picker offers active sectors while editing
    bool setorDocumentoSoAtivos = false;   // the documents' sector picker offers active sectors only
    // The tab "Projeto/Processo" and the conditions' process-type column
    // under their names of the installation ("Processo DNPM").
    QString tituloProjetoProcesso = QStringLiteral("Projeto/Processo");
    QString tituloTipoCondicao = QStringLiteral("Tipo do Projeto");
    bool diasProjeto = false;  // the project lines' bands of days show
    bool acessosNorvik = false; // inserting and editing a contract ask Norvik's own access codes
    CondicaoPolo polo;
};

ConfiguracaoTelaContratos configuracaoTelaContratos(const ParametrosTelaContratos& p);

// The sector picker of the contract's cost sector: the active-sector picker
// while inserting or editing when only active sectors are offered; else the
// picker that leaves out the reserved sectors while inserting; else the full
// picker.
QString operacaoSetorContrato(bool setorSoAtivos, bool inserindo, bool editando);
// The sector picker of a document row: active sectors only when so
// configured; else the picker without the reserved sectors for a new row and
// the full picker for a saved one.
QString operacaoSetorDocumento(bool setorDocumentoSoAtivos, bool novaLinha);

} // namespace lavrix::contracts
