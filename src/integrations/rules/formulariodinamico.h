#pragma once
// The rules of a dynamic web form: its statuses and their texts, the status
// buttons and when each applies, what a status lets the designer do, the
// identifiers that become table and column names, and the answer column
// each template type gets.
#include <QList>
#include <QString>
#include <optional>

namespace lavrix::integrations {

// Status of Rirod_Forms_Formulario.status.
enum StatusFormulario : int {
    Rascunho = 0,
    AtivoEmModificacao = 1,
    AtivoPublicado = 2,
    Inativo = 3,
};

// The only group whose forms can be activated; its answers are keyed by
// the deadline (agenda_id).
inline constexpr const char* kGrupoCorrespondente = "correspondente";

// 1 "Ativo: Em Modificação", 2 "Ativo: Publicado", 3 "Inativo", any other
// value "Rascunho".
QString NomeStatus(int status);

// The designer's status buttons.
enum class BotaoStatus { Ativar, Publicar, Modificar, Inativar };

// One row of the transitions: from which statuses, to which, the question
// asked (yes/no, warning) and the message after.
struct TransicaoStatus {
    BotaoStatus botao;
    int de;
    int para;
    QString pergunta;
    QString titulo;
    QString mensagem;
};

const QList<TransicaoStatus>& transicoesStatus();

// What pressing a status button on a form gives: nothing (the button is
// disabled), a refusal message (publishing an incomplete table), or the
// transition to ask for.
struct DecisaoStatus {
    std::optional<TransicaoStatus> transicao;
    QString recusa;  // shown as information, nothing asked
    bool habilitado() const { return transicao.has_value() || !recusa.isEmpty(); }
};
DecisaoStatus decideStatus(BotaoStatus botao, int status, const QString& grupo, bool tabelaCompleta);
// Whether the button is enabled for a form in that status and group.
bool botaoStatusHabilitado(BotaoStatus botao, int status, const QString& grupo);

inline const QString& textoPublicacaoSemTabela()
{
    static const QString t = QString::fromUtf8(
        "Para publicar este formulário é necessário cria a tabela correspondente. Somente um usuário "
        "administrador pode criar ou atualizar tabelas para o formulário! ");
    return t;
}

// Fields are deleted only in a draft; elsewhere they are hidden (status 0).
bool podeApagarCampo(int statusFormulario);
// The answer table is created or updated only while the form is in
// modification.
bool podeCriarTabela(int statusFormulario);

// Form and template identifiers become table and column names: letters,
// digits and "_", starting with a letter, at most 40.
bool identificadorValido(const QString& id);
QString textoIdentificadorInvalido();

// The twelve field types the template registry offers, in its order.
const QStringList& tiposCampo();

// The kind of answer column a template type gets.
enum class TipoColuna { Nenhuma, DataHora, Dinheiro, Texto, Curto };
TipoColuna tipoColuna(const QString& tipo);

} // namespace lavrix::integrations
