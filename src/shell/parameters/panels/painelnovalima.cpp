#include "shell/parameters/panels/painelnovalima.h"

#include "core/datamodule/parametrossegredo.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/panels/ligacoessistema.h"
#include "shell/parameters/rules/regrassistema.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::shell {

namespace painelnovalima {

// The captions of the fields, with their groups, in the order the tab
// shows them.
struct CampoNovaLima {
    const char* sigla;
    const char* grupo;
    const char* legenda;
};
const CampoNovaLima kCampos[] = {
    {"CNPJ_NovaLima", " Dados da empresa em Nova Lima ", "CNPJ"},
    {"InscricaoM_NL", " Dados da empresa em Nova Lima ", "Inscrição Municipal"},
    {"RPS_NL_Codigo_Municipio", " Dados da empresa em Nova Lima ", "Código do Município (tabela IBGE)"},
    {"CodigoCNAENovaLima", " Dados da empresa em Nova Lima ", "CNAE"},
    {"TipoServicoNovaLima", " Dados da empresa em Nova Lima ", "Código Serviço"},
    {"Senha_NovaLima", " Senha de acesso ao ISS Digital de Nova Lima ", "Senha de acesso"},
    {"FraseSecreta_NovaLima", " Senha de acesso ao ISS Digital de Nova Lima ", "Frase secreta"},
    {"Certificado_NovaLima", " Informe o nº de série do certificado digital  ", "Número de série"},
    {"SenhaCertificadoDigital", " Informe o nº de série do certificado digital  ", "Senha certificado"},
    {"SchemaNFSe_NL", " Informe o caminho onde estão os arquivos com o schema da NFS-e de Nova Lima ", "Pasta"},
    {"RPS_NL_Ultimo_Numero", "RPS \\ Lote : ", "Último RPS"},
    {"RPS_NL_Ultimo_Lote", "RPS \\ Lote : ", "Último Lote"},
};

} // namespace painelnovalima

PainelNovaLima::PainelNovaLima(QWidget* pagina) : QWidget(pagina)
{
    using ::lavrix::text::s;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    if (auto* fora = pagina->layout()) v->setSpacing(fora->spacing());
    QHash<QString, QGroupBox*> grupos;
    for (const painelnovalima::CampoNovaLima& c : painelnovalima::kCampos) {
        const QString grupo = s(c.grupo);
        QGroupBox* g = grupos.value(grupo);
        if (!g) {
            g = new QGroupBox(grupo, this);
            new QFormLayout(g);
            v->addWidget(g);
            grupos.insert(grupo, g);
        }
        auto* e = new QLineEdit(g);
        e->setObjectName(QLatin1String(c.sigla));
        const bool segredo = core::ParametroSegredo(QLatin1String(c.sigla));
        if (segredo) e->setEchoMode(QLineEdit::Password);
        auto* form = static_cast<QFormLayout*>(g->layout());
        if (QLatin1String(c.sigla) == QLatin1String("Certificado_NovaLima")) {
            form->addRow(new QLabel(s("Para obter esse número, acesse o Internet Explorer, menu \"Ferramentas / Opções da "
                                      "Internet / Conteúdo / \" e \"Certificados / Exibir / Detalhes / Número de série\" "),
                                    g));
            auto* caixa = new QHBoxLayout;
            caixa->addWidget(e, 1);
            auto* b = BotaoSistema(g, "btnCertificado", "Arquivo do certificado...");
            b->setToolTip(s("Lê o número de série de um certificado digital (arquivo PKCS#12, .pfx ou .p12)"));
            caixa->addWidget(b);
            ui::conecta(b, &QPushButton::clicked, this, [this] { CertificadoClick(); });
            form->addRow(s(c.legenda), caixa);
        } else if (QLatin1String(c.sigla) == QLatin1String("SchemaNFSe_NL")) {
            form->addRow(s(c.legenda), e);
            form->addRow(new QLabel(s("Estes arquivos possuem a extensão .XSD e foram enviados juntamente com a versão do "
                                      "Lavrix"),
                                    g));
        } else {
            form->addRow(s(c.legenda), e);
        }
        if (segredo) e->setPlaceholderText(s("(mantida se vazia)"));
        m_parametros.insert(QLatin1String(c.sigla), e);
    }
}

void PainelNovaLima::CertificadoClick()
{
    using ::lavrix::text::s;
    const QString arquivo =
        ui::prompts().openFile(s("Certificado digital"), QString(), s("Certificados PKCS#12 (*.pfx *.p12);;Todos os arquivos (*.*)"));
    if (arquivo.isEmpty()) return;
    const std::optional<QString> senha =
        ui::prompts().input(s("Certificado digital"), s("Senha do certificado:"), QString(), true);
    if (!senha) return;
    const std::optional<QString> serie = SerieCertificadoPkcs12(arquivo, *senha);
    if (!serie) {
        ui::error(s("Não foi possível ler o certificado. Verifique o arquivo e a senha."));
        return;
    }
    m_parametros.value(QStringLiteral("Certificado_NovaLima"))->setText(*serie);
}

} // namespace lavrix::shell
