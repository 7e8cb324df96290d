#!/usr/bin/env perl
# Judges the translation file of the editor's source language, Russian, entry by entry, as
# lupdate writes it:
# - a text written in Russian (a Cyrillic letter outside its quoted passages, "..." or «...»)
#   stays untranslated, so the program shows it exactly as the code has it;
# - a text written otherwise (the error messages, English with quoted button names) has a
#   finished translation, every plural form filled, so a Russian designer never meets it;
# - a text of neither alphabet ("№") stays untranslated.
# Prints one line per fault and exits 1 when there is any.
#
# usage: perl sourcelanguagefile.pl <ts file>
use strict;
use warnings;
use utf8;
use open qw(:std :encoding(UTF-8));

sub unescaped {
    my ($text) = @_;
    $text =~ s/&quot;/"/g;
    $text =~ s/&apos;/'/g;
    $text =~ s/&lt;/</g;
    $text =~ s/&gt;/>/g;
    $text =~ s/&amp;/&/g;
    return $text;
}

sub needs_translation {
    my ($source) = @_;
    (my $own = $source) =~ s/"[^"]*"|«[^»]*»//g;
    return $own !~ /\p{Cyrillic}/ && $own =~ /\p{Latin}/;
}

my $path = shift or die "usage: sourcelanguagefile.pl <ts file>\n";
open(my $in, '<', $path) or die "$path: $!\n";
my $ts = do { local $/; <$in> };
close $in;

my ($faults, $messages) = (0, 0);
while ($ts =~ m{<context>\s*<name>(.*?)</name>(.*?)</context>}sg) {
    my ($context, $body) = (unescaped($1), $2);
    while ($body =~ m{<message\b[^>]*>(.*?)</message>}sg) {
        my $message = $1;
        ++$messages;
        my ($source) = $message =~ m{<source>(.*?)</source>}s;
        my ($attributes, $translation) = $message =~ m{<translation([^>]*)>(.*?)</translation>}s;
        $source = unescaped($source // '');
        my $unfinished = defined $attributes && $attributes =~ /type="unfinished"/;
        my @forms = defined $translation && $translation =~ /<numerusform/
            ? ($translation =~ m{<numerusform>(.*?)</numerusform>}sg)
            : ($translation // '');
        my $filled = !grep { $_ eq '' } @forms;
        my $empty = !grep { $_ ne '' } @forms;
        my $fault;
        if (needs_translation($source)) {
            $fault = 'is not written in Russian and needs a finished Russian translation'
                if $unfinished || !$filled;
        } elsif (!$unfinished || !$empty) {
            $fault = 'is written in Russian (or in no alphabet) and must stay untranslated';
        }
        if ($fault) {
            print "\"$source\" ($context) $fault\n";
            ++$faults;
        }
    }
}
if ($messages == 0) {
    print "$path holds no messages\n";
    exit 1;
}
exit($faults > 0 ? 1 : 0);
