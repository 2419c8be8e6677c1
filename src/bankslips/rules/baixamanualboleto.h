#pragma once
// The manual settlement of a slip paid outside any return file: the slip
// and its receivables as the dialog loads them, the checks before settling,
// the request it hands the settlement and the notes appended afterwards.
#include "bankslips/data/baixaboletodados.h"
#include "bankslips/rules/baixacprsboleto.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::bankslips {

inline constexpr const char* MsgContaNaoEncontrada =
    "Não foi encontrado a conta bancária ou o gerenciador de boletos não está ativo para a conta.";
inline constexpr const char* MsgBaixaRealizada = "Baixa realizada com sucesso !";
inline constexpr const char* MsgErroBaixa = "Erro ao realizar a baixa.";

// The slip and its receivables; the lines of the receivables that may not
// be settled (status above 3).
struct CargaBaixaManual {
    BoletoBaixaManual boleto;
    QList<CPRBaixaManual> cprs;
    QStringList erros;
};
std::optional<CargaBaixaManual> CarregaBaixaManual(db::Database& db, int codigoBoleto);
// "Erro nas CPR : ", two line breaks and the lines.
QString MensagemErrosCPR(const QStringList& erros);

// Two decimals, "," and no thousands ("330,00"); a text that is no amount reads 0.
QString FormataValorBaixa(Currency valor);
Currency LeValorBaixa(const QString& texto);

// What the user typed.
struct DigitadoBaixaManual {
    QString tipoDoc;       // the chosen type's code (empty: none)
    Currency recebido;
    int cprs = 0;
    QString dataCredito;
    QString dataBaixa;
};
enum class CampoBaixaManual { Nenhum, TipoDocumento, DataCredito, DataBaixa };
struct RecusaBaixaManual {
    QString mensagem;
    CampoBaixaManual foco = CampoBaixaManual::Nenhum;
};
// The first refusal in the dialog's order; none when it may settle.
std::optional<RecusaBaixaManual> ConfereBaixaManual(const DigitadoBaixaManual& d);
// The typed date ("dd/mm/yyyy" or its digits); none when empty or not a date.
QDate LeDataBaixaManual(const QString& texto);

// The notes typed for one receivable.
struct ObsCPRBaixa {
    int cprIdent = 0;
    QString obs;
};
// Appends to every payment row of each receivable a line break, its note, a
// line break and the general note; a receivable without notes (both blank)
// or without payments is left alone.
void AddObsCPRBaixa(db::Database& db, const QList<ObsCPRBaixa>& notas, const QString& obsGeral);

} // namespace lavrix::bankslips
