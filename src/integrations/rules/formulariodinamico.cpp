/*
 * Decides what a dynamic form's status lets the designer do and what to ask before changing it.
 * The table in transicoesStatus() drives this: botaoStatusHabilitado() searches it by button and
 * current status, and decideStatus() runs that check first, then picks the row to offer. Nothing
 * here writes a status; the caller finds the target in `para`. The tables are built once, on first
 * use.
 */
#include "integrations/rules/formulariodinamico.h"

#include <QRegularExpression>
#include <QStringList>

namespace lavrix::integrations {

namespace {
QString u8(const char* t) { return QString::fromUtf8(t); }
}

// A value outside the enum, such as 7, reads as a draft here but gets no draft rights:
// podeApagarCampo(7) is false and no transition starts from it.
QString NomeStatus(int status)
{
    switch (status) {
    case AtivoEmModificacao: return u8("Ativo: Em Modificação");
    case AtivoPublicado: return u8("Ativo: Publicado");
    case Inativo: return u8("Inativo");
    default: return u8("Rascunho");
    }
}

// Each pair of button and starting status appears once, and decideStatus() relies on that.
// Inativar has two rows because `de` holds a single status.
const QList<TransicaoStatus>& transicoesStatus()
{
    static const QString ativado =
        u8("Ativação realizada. Para utilizar formulário, crie ou atualize a tabela e publique o mesmo! ");
    static const QList<TransicaoStatus> t = {
        {BotaoStatus::Ativar, Rascunho, AtivoEmModificacao,
         u8("Após ativar formulário não será mais possível apagar campos. Confirmar ativação?"),
         u8("Ativar Formulário"), ativado},
        {BotaoStatus::Ativar, Inativo, AtivoEmModificacao, u8("Ativar formulário?"), u8("Ativar Formulário"), ativado},
        {BotaoStatus::Publicar, AtivoEmModificacao, AtivoPublicado, u8("Publicar formulário para uso?"),
         u8("Publicar Formulário"), u8("Publicação realizada. Agora o formulário pode ser associado e respondido. ")},
        {BotaoStatus::Modificar, AtivoPublicado, AtivoEmModificacao,
         u8("Estando em modificação o formulário não poderá ser respondido. Confirmar mudança de status?"),
         u8("Modificar Formulário"),
         u8("Formulário em Modificação. Faça as alterações necessárias e então publique novamente o formulário "
            "para uso. ")},
        {BotaoStatus::Inativar, AtivoEmModificacao, Inativo,
         u8("Estando inativo o formulário não poderá ser utilizado. Confirmar inativação?"), u8("Inativar Formulário"),
         u8("Inativação realizada. Agora o formulário somente pode ser visualizado, listado ou reativado. ")},
        {BotaoStatus::Inativar, AtivoPublicado, Inativo,
         u8("Estando inativo o formulário não poderá ser utilizado. Confirmar inativação?"), u8("Inativar Formulário"),
         u8("Inativação realizada. Agora o formulário somente pode ser visualizado, listado ou reativado. ")},
    };
    return t;
}

bool botaoStatusHabilitado(BotaoStatus botao, int status, const QString& grupo)
{
    // The group limits activation only: a form already active in another group can still be
    // published, modified or inactivated.
    if (botao == BotaoStatus::Ativar && grupo != QLatin1String(kGrupoCorrespondente)) return false;
    for (const TransicaoStatus& t : transicoesStatus())
        if (t.botao == botao && t.de == status) return true;
    return false;
}

DecisaoStatus decideStatus(BotaoStatus botao, int status, const QString& grupo, bool tabelaCompleta)
{
    DecisaoStatus d;
    if (!botaoStatusHabilitado(botao, status, grupo)) return d;
    // Reached only from status 1, so a draft with an incomplete table gets a disabled button, not
    // this refusal. Here `transicao` stays empty and `recusa` alone makes habilitado() true.
    if (botao == BotaoStatus::Publicar && !tabelaCompleta) {
        d.recusa = textoPublicacaoSemTabela();
        return d;
    }
    for (const TransicaoStatus& t : transicoesStatus())
        if (t.botao == botao && t.de == status) d.transicao = t;
    return d;
}

bool podeApagarCampo(int statusFormulario) { return statusFormulario == Rascunho; }
bool podeCriarTabela(int statusFormulario) { return statusFormulario == AtivoEmModificacao; }

bool identificadorValido(const QString& id)
{
    // The first class demands one unaccented letter, so "a" and "Campo_1" match while an empty
    // text, "1a" and "_a" do not.
    static const QRegularExpression padrao(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,39}$"));
    return padrao.match(id).hasMatch();
}

QString textoIdentificadorInvalido() { return u8("Identificação inválida: use letras, números e _."); }

const QStringList& tiposCampo()
{
    static const QStringList t = {
        QStringLiteral("ComboBoxOption"), QStringLiteral("ComboBoxOptionWithOther"), QStringLiteral("ComboBoxYesNo"),
        QStringLiteral("date"),           QStringLiteral("Debite"),                  QStringLiteral("DocGED"),
        QStringLiteral("money"),          QStringLiteral("TextArea"),                QStringLiteral("RadioOption"),
        QStringLiteral("RadioOptionWithOther"), QStringLiteral("text"),              QStringLiteral("YesNo")};
    return t;
}

// Names are compared with case, and whatever is not listed here, a misspelt type included, gets
// Curto. Of the twelve registry types that leaves seven, among them "text", "YesNo" and
// "ComboBoxOption".
TipoColuna tipoColuna(const QString& tipo)
{
    if (tipo == QLatin1String("Debite") || tipo == QLatin1String("DocGED")) return TipoColuna::Nenhuma;
    if (tipo == QLatin1String("date")) return TipoColuna::DataHora;
    if (tipo == QLatin1String("money")) return TipoColuna::Dinheiro;
    if (tipo == QLatin1String("TextArea")) return TipoColuna::Texto;
    return TipoColuna::Curto;
}

} // namespace lavrix::integrations
