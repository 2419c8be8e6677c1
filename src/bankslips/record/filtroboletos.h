#pragma once
// What the slip manager's search page asks for: every filter of the page,
// with the names shown beside the codes (a code whose name was not found
// is no filter on its own) and the three code lists.
#include "platform/money/currency.h"

#include <QDate>
#include <QString>

namespace lavrix::bankslips {

// A date range of the manager's filter: filled only with both ends valid.
struct PeriodoFiltro {
    QDate de;
    QDate ate;
    bool preenchido() const { return de.isValid() && ate.isValid(); }
};

// The e-mail choice of the search page.
enum class EnvioEmailFiltro {
    Todos,
    NaoEnviados,
    Enviados,
};

struct FiltroBoletos {
    QString nomeCliente;
    QString nomeProjetoConta;
    QString nomeBanco;
    PeriodoFiltro vencimento;
    PeriodoFiltro emissao;
    PeriodoFiltro quitacao;
    PeriodoFiltro leituraRetorno;
    PeriodoFiltro cancelamento;
    PeriodoFiltro remessa;
    bool selecaoSituacoes = false;
    bool selecaoTipos = false;
    bool selecaoBaixas = false;
    QString numDoc;
    QString nossoNumero;
    QString nossoNumeroDig;
    QString idBoleto;
    QString grupoCliente;
    bool emAtraso = false;
    bool semRemessa = false;
    bool comRemessa = false;
    QString numeroRemessa;
    QString arquivoRemessa;
    Currency valor;
    Currency juros;
    Currency multa;
    Currency abatimento;
    Currency desconto;
    Currency liquido;
    // The codes typed or picked beside the names.
    QString codigoCliente;
    QString codigoProjetoConta;
    QString codigoBanco;
    // The chosen codes of each list joined by commas ("0,3"); empty: none.
    QString situacoes;
    QString tipos;
    QString baixas;
    EnvioEmailFiltro email = EnvioEmailFiltro::Todos;
};

} // namespace lavrix::bankslips
