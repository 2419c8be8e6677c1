#pragma once
// The decisions of the payments screen around one payment: whether it may
// be edited or deleted, the checks before saving it in their order (each
// refusal told, the box to focus named), the values a save sets, and the
// history line of a changed value.
#include "payables/data/baixas.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::payables {

// What the session and the settings give the checks.
struct AmbienteBaixa {
    QString usuario;
    QDate hoje;
    bool multiplasMoedas = false;     // MultiplasMoedas
    bool bloqueioNumDocDupl = false;  // BloqueioLanNumDocDupl
    bool exigeUnidade = false;        // the profile's obriga_unidade
    QString lanIpi;                   // settings column LanIpi
    // VerificaAcesso of the logged user, with or without its message.
    std::function<bool(const QString& codigo, bool mensagem)> acesso;
    // VerificaMesFechadoFin: false after its refusal.
    std::function<bool(const QDateTime&)> mesAberto;
    // The date alerts of a changed date (label, value); false: abandon.
    std::function<bool(const QString& rotulo, const QDateTime& valor)> alertaData;
    // The screen's green required controls are filled (after its message).
    std::function<bool()> camposObrigatorios;
    // GetValorMoeda of a currency on a day.
    std::function<Currency(const QString& moeda, const QDate& dia)> valorMoeda;
};

// The box a refused save sends the focus to.
enum class CampoBaixa { Nenhum, TipoDoc, NumDoc, DtBaixa, DtCompet, TipoLan, Centro, Cliente, Portador, Unidade };

struct VerificacaoBaixa {
    bool ok = false;
    CampoBaixa foco = CampoBaixa::Nenhum;
};

inline constexpr const char* MensagemMestreEdicaoRecusada =
    "Esta baixa contêm um lançamento mestre no CPR, impossível continuar. Procure o lançamento no CPR e apague a "
    "baixa usando o botão \"Apagar Baixa\" altere os dados do CPR e baixe novamente com as alterações";
inline constexpr const char* PerguntaMestreEdicao =
    "Esta baixa contêm um lançamento mestre no CPR, deseja continuar? (se continuar pode prejudicar o sistema)";
inline constexpr const char* PerguntaMestreExclusao = "Esta baixa Contêm um lançamento mestre no CPR, deseja Continuar?";
inline constexpr const char* MensagemMestreExclusaoRecusada =
    "Esta baixa Contém um lançamento mestre no CPR, impossível continuar. Procure o lançamento no CPR e apague a "
    "baixa usando o botão Apagar Baixa.";
inline constexpr const char* MensagemFornecedorFechado =
    "O Fornecedor está fechado ou bloqueado. Impossível Incluir a Baixa.";

// Before an edit: the record's payment needs "D8B8" and a Yes, then the
// open month and "B4D4".
bool PodeEditarBaixa(const Baixa& b, const AmbienteBaixa& a);
// Before a deletion: the open month, "D6B6" or ("D8B8" and a Yes), then
// "Apagar este registro?".
bool PodeApagarBaixa(const Baixa& b, const AmbienteBaixa& a);

// The checks before saving, in order; b receives what they set (Tipo, the
// currency columns, the origin fields, the history line). anterior is the
// payment as stored (none: inserting).
VerificacaoBaixa VerificaGravacaoBaixa(db::Database& db, Baixa& b, const std::optional<Baixa>& anterior,
                                       const AmbienteBaixa& a);

// "Alteração no valor da baixa feita por U em dd/mm/yyyy. Valor anterior: x - Valor atual: y".
QString LinhaAlteracaoValorBaixa(const QString& usuario, const QDate& hoje, const Currency& anterior,
                                 const Currency& atual);

} // namespace lavrix::payables
