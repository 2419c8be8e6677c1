#pragma once
// The state of the bank statement's filter screen (TRel_ban) that the
// statement, its balances and its layouts read while they run: each control
// by its name, the validated period, the run's profile and user.
#include <QDate>
#include <QString>

namespace lavrix::finance_reports {

struct FiltroExtrato {
    int modo = 1;               // the mode given to inicia
    bool conciliacao = false;   // "Data :" "Conciliação"; otherwise "Pagamento"
    QString DataI, DataF;       // the masked texts as typed
    // The validated period: an invalid start is no lower bound (0); the end
    // is 31/12/2300 for a blank or bad text.
    QDate dataInicial;
    QDate dataFinal = QDate(2300, 12, 31);
    QString Editcli;            // client or supplier code
    QString EditBan;            // the account (mandatory)
    QString edtTipoDespesa;     // launch-type prefix
    QString edtContrato;        // contract code
    QString DblUnidade;         // business-unit code prefix
    QString textoUnidade;       // its description
    bool Consbox = false;       // "Consolidado"
    bool ConCliente = false;    // "Con. Cliente tb."
    bool cbSubtotais = false;   // "Informar subtotais"
    bool cbExcel = false;       // "Exportar o relatório para Excel"
    bool chbAgrupaCli = false;  // "Agrupar por Cliente/Tipo Lanc."
    bool chbListaCli = false;   // "Listagem por Cliente"
    bool relatorioCaixa = false; // "Relatório para caixa" when validated
    bool chkBoxFrenteVerso = false;
    bool cbUnidadeSdAnt = false; // the unit filter restricts the opening balance
    bool cbArredonda = true;    // "Utiliza arredondamento de valores"
    QString impressora;         // the printer chosen through "&Configura"

    // The run's context.
    QString instalacao;
    QString usuario;

    QString conta() const { return EditBan.trimmed(); }
    QString textoTipoData() const { return conciliacao ? QStringLiteral("Conciliação") : QStringLiteral("Pagamento"); }
    bool temInicio() const { return dataInicial.isValid(); }
    // The cash-desk variant: the expense columns of the QuillonSP and
    // QuillonBH cash accounts.
    bool variacaoCaixa() const
    {
        return relatorioCaixa && (instalacao == QLatin1String("QuillonSP") || instalacao == QLatin1String("QuillonBH"));
    }
};

} // namespace lavrix::finance_reports
