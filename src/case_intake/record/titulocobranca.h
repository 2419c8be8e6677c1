#pragma once
// The collection titles as the folder's "Títulos" tab and the title export
// read them: a title of Rirod_Titulo with its two addresses, the company and
// provider lists, and the rows of the export's three selections.
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace lavrix::case_intake {

// Filing decisions (Ajuizamento) and outcomes of a filed title.
inline constexpr const char* kAjuizamentoAdministrativo = "00";
inline constexpr const char* kAjuizamentoComando = "03";
inline constexpr const char* kSituacaoAcordo = "AC";
inline constexpr const char* kSituacaoExtincao = "EX";

struct TituloCobranca {
    qint64 codigo = 0; // Id_Titulo
    QString codigoComp;
    QString codigoOutraParte;
    std::optional<int> codigoUC;
    std::optional<int> codigoEnderecoEntrega;
    std::optional<int> codigoArquivoRemessa;
    QDateTime dataArquivoRemessa;
    QString origemFatura;
    QString nrFatura;
    std::optional<int> numFilialCred;
    QDate dtVctoTitulo;
    QString moeda;
    QString situaCartao;
    QString nrUCAnterior;
    QString numFatAnterior;
    QDate datRef;
    std::optional<Currency> valNf;
    std::optional<Currency> vlAtu;
    QString classeUC;
    QString regional;
    QString descRegional;
    QString ajuizamento;
    QString campoFixoG;
    std::optional<int> tipoBaixa;
    std::optional<Currency> valRecebido;
    std::optional<Currency> valRemun;
    QDate datTipoBaixa;
    QDate datComplemento;
    QString motiCancArrec;
    QString situacao;
    std::optional<int> valAcordo;
    QString numInsc;
    QString tipoCliente;
    QString situacaoUC;
    bool exportaTitulo = false;
    std::optional<int> codigoPrestador;
    qint64 nrDevedor = 0;
    qint64 nrUC = 0;
    QString situacaoAjuizamento;
    QDateTime dataImportacao;
};

// The consumer unit ("Unidade Consumidora") and the delivery address
// ("Endereço de Entrega") of a title.
struct UnidadeConsumidora {
    QString nomRua, numRua, complemento, nomBairro, nomCidade, estadoCidade, cep;
};
struct EnderecoEntrega {
    QString nomRua, nrRua, complemento, nomBairro, nomCidade, estado, cep, fone1, fone2;
};

// An entry of the export's company list and of its provider list.
struct EmpresaTitulo {
    QString sigla;
    QString nome;
};
struct PrestadorServico {
    int codigo = 0;
    QString nome;
};

// The lawsuit data of a title's folder, shared by its title and movement
// records.
struct ProcessoTitulo {
    QString codigoComp;
    QString numeroProcesso;
    QString outraParte;
    QString vara;
    QString comarca;
    QString tipoAcao;
    QDate dataDistribuicao;
    QString situacaoAjuizamento;
    QDate dataSaida;
    std::optional<Currency> valorFinal;
    qint64 nrDevedor = 0;
};

// A pending title of the chosen company and provider.
struct TituloExportacao {
    qint64 codigo = 0;
    ProcessoTitulo processo;
    qint64 nrUC = 0;
    QString origemFatura;
    QString nrFatura;
};

// A movement of a folder with pending titles.
struct MovimentoExportacao {
    QDate data;
    QString descricao;
    QString tipo;
};

// A pending title imported as not filed.
struct TituloAdministrativo {
    qint64 codigo = 0;
    QString nrFatura;
    QString ajuizamento;
};

} // namespace lavrix::case_intake
